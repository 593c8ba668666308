#include "game/tools/AddInteractBehaviour.h"

#include "game/player/Interfaces.h"
#include "mediation/Vantorra.h"
#include "mediation/VantorraEvents.h"

using namespace TamselGames::Shared;
using namespace TamselGames::Vantorra;

void AddInteractBehaviour::Behaviour() {
    playerHandObject->SetActive(true);
    Owner().SetActive(false);
}

void AddInteractBehaviour::TweenBehaviour() {
    playerHandObject->Get<IActions>()->Equip();
    Owner().SetActive(false);
}

void AddInteractBehaviour::BombOnReward() {
    Vantorra& ads = Vantorra::Instance();
    if (!ads.IsAdAvailable(AdType::RewardedVideo)) return;
    ads.ShowAd(AdType::RewardedVideo, PlacementNames::RevivePlayer);
    VantorraEvents::OnRewardedVideoAdShownEvent.Subscribe(*this, &AddInteractBehaviour::BehaviourT);
}

void AddInteractBehaviour::BehaviourT(const std::string& /*msg*/) {
    VantorraEvents::OnRewardedVideoAdShownEvent.Unsubscribe(*this, &AddInteractBehaviour::BehaviourT);
    Behaviour();
}
