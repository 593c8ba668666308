#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"

class DRSCore;
class Image;
class Label;

enum class RewardState { Locked, Available, Claimed };

// One day of the daily rewards. Its object, or one below it, has the Button that claims it.
class RewardTile : public Component {
public:
    Ref<Image> icon;
    Ref<Label> title, day;
    // Shown on a claimed day, on the next day to claim, and while that day is on offer.
    Ref<Object> claimedObj, currentObj, claimHeader;

    void InitTile(DRSCore& rewards, const Sprite& sprite, const std::string& name, int dayNumber, RewardState state);
    // Puts the day on offer, if a reward is ready.
    void AddClaimRewardEvent();
    bool IsOffered() const { return eventAdded; }

private:
    // Claims the day.
    void AddListener();

    Ref<DRSCore> system;
    bool eventAdded = false;
};
