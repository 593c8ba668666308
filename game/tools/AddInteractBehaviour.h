#pragma once

#include "engine/core/Object.h"
#include "game/tools/IAddInteractToBehaviour.h"

// A pick-up: its own object goes, and the tool appears in the player's hand.
class AddInteractBehaviour final : public Component, public IAddInteractToBehaviour {
public:
    Ref<Object> playerHandObject;

    void Behaviour() override;
    void BehaviourExtendedOne() { Behaviour(); }
    // For a tool that stays active and brings itself up.
    void TweenBehaviour() override;

    // The same for a rewarded video. It is granted as soon as the video shows.
    void BombOnReward();
    void BehaviourT(const std::string& msg);
};
