#pragma once

#include "engine/ui/Button.h"
#include "game/tools/BeeController.h"

// Sends the bees to the guest nearest the hive, for a rewarded video.
class BeeSwarmManager final : public Component {
public:
    // The one created last.
    static Ref<BeeSwarmManager> instance();

    std::vector<Ref<BeeController>> allBees;
    // Locked while the bees are out.
    Ref<Button> Bomb_Button, Bees_Button;

    // The bees are granted as soon as the video shows.
    void BeesOnReward();
    void TriggerBeesToNearestNpc();
    void SetButtonsInteractable(bool interactable);

private:
    void OnCreate() override;
    void SendAllBeesToSameNPC(const std::string& message);
};
