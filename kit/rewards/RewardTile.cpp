/*
 * Paints one day's tile and turns a press into a single claim. InitTile sets the look and
 * withdraws any offer; AddClaimRewardEvent then opens the tile's button and gives the panel's
 * quick claim the same path. Both end in AddListener, which calls back into DRSCore::ClaimReward.
 */
#include "kit/rewards/RewardTile.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "kit/Show.h"
#include "kit/rewards/DRSCore.h"
#include "kit/save/SaveData.h"

void RewardTile::InitTile(DRSCore& rewards, const Sprite& sprite, const std::string& name, int dayNumber,
                          RewardState state) {
    system = rewards;
    Owner().name = name;
    Show(claimedObj, state == RewardState::Claimed);
    Show(currentObj, state == RewardState::Available);
    Hide(claimHeader);
    day->SetText("Day " + std::to_string(dayNumber));

    Button& button = *Owner().GetInChildren<Button>();
    button.interactable = false;
    // A tile may be painted again in the same run, and old listeners would pile up.
    button.onClick.RemoveAllListeners();
    eventAdded = false;

    const bool locked = state == RewardState::Locked;
    const bool secret = locked && !rewards.showNextRewardSprite;
    // The dummy icon wins over the real one, and a secret day is black whichever it shows.
    icon->sprite = locked && rewards.showDummyRewardImage ? rewards.dummyRewardIcon : sprite;
    icon->color = secret ? kBlack : kWhite;
    title->SetText(secret ? "Locked" : name);
}

void RewardTile::AddClaimRewardEvent() {
    if (eventAdded || !system->IsRewardReady) return;
    system->quickClaimAction = [tile = Ref(*this)] {
        if (tile) tile->AddListener();
    };
    Button& button = *Owner().GetInChildren<Button>();
    button.onClick.AddListener(*this, &RewardTile::AddListener);
    button.interactable = true;
    eventAdded = true;
    Show(claimHeader);
}

void RewardTile::AddListener() {
    // The tile and the panel's button both lead here, and one offer is one claim.
    if (!std::exchange(eventAdded, false)) return;
    Button& button = *Owner().GetInChildren<Button>();
    button.interactable = false;
    // Offer chose this tile by the same stored day, which ClaimReward then moves on.
    system->ClaimReward(SaveData::Instance().RewardDay);
    button.onClick.RemoveAllListeners();
    Show(claimedObj);
    Hide(currentObj, claimHeader);
    system->PlaySound(DRSSFX::Button);
}
