/*
 * Turns a shown rewarded video into one flight of the swarm. BeesOnReward subscribes a handler and
 * asks for the video; the handler unsubscribes itself and sends the bees to one common guest. The
 * bees report back through SetButtonsInteractable.
 */
#include "game/tools/BeeSwarmManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/Layers.h"
#include "mediation/Vantorra.h"
#include "mediation/VantorraEvents.h"

using namespace TamselGames::Shared;
using namespace TamselGames::Vantorra;

Ref<BeeSwarmManager> BeeSwarmManager::instance() { return PerRun<Ref<BeeSwarmManager>>(); }

void BeeSwarmManager::OnCreate() { PerRun<Ref<BeeSwarmManager>>() = this; }

void BeeSwarmManager::BeesOnReward() {
    Vantorra& ads = Vantorra::Instance();
    if (!ads.IsAdAvailable(AdType::RewardedVideo)) return Log::Warning("Rewarded video ad not available.");
    // Subscribed before the video is requested, so an event raised during ShowAd is not missed.
    VantorraEvents::OnRewardedVideoAdShownEvent.Subscribe(*this, &BeeSwarmManager::SendAllBeesToSameNPC);
    ads.ShowAd(AdType::RewardedVideo, PlacementNames::RevivePlayer);
}

void BeeSwarmManager::SendAllBeesToSameNPC(const std::string& /*message*/) {
    // One grant for each request: left subscribed, the handler would also answer videos shown for
    // other rewards.
    VantorraEvents::OnRewardedVideoAdShownEvent.Unsubscribe(*this, &BeeSwarmManager::SendAllBeesToSameNPC);
    TriggerBeesToNearestNpc();
}

void BeeSwarmManager::TriggerBeesToNearestNpc() {
    const std::vector<Ref<Object>> guests = FindAllTagged(Tag::Npc);
    // The minimum below needs at least one guest.
    if (guests.empty()) return;
    // The first bee's present position stands for the hive, or the world origin if there is no
    // such bee.
    const Vec3 hive = allBees.empty() || !allBees.front() ? Vec3() : allBees.front()->Owner().Position();
    const Ref<Object> nearest =
        std::ranges::min(guests, {}, [&](const Ref<Object>& guest) { return glm::distance(guest->Position(), hive); });
    for (const Ref<BeeController>& bee : allBees) {
        if (bee) bee->FlyToNPC(nearest);
    }
}

void BeeSwarmManager::SetButtonsInteractable(bool interactable) {
    for (const Ref<Button>& button : {Bees_Button, Bomb_Button}) {
        if (button) button->interactable = interactable;
    }
}
