#include "game/tools/AddInteractBehaviour.h"

#include "game/player/Interfaces.h"
#include "game/tools/TollmereGameManager.h"
#include "mediation/Vantorra.h"
#include "mediation/VantorraEvents.h"

using namespace TamselGames::Shared;
using namespace TamselGames::Vantorra;

namespace {

// One tool at most is in hand. The bomb comes from a screen control, which the needle and the x-ray leave on offer, and
// so may come while another is held.
void PutBackWhatIsInHand() {
    if (const auto hub = TollmereGameManager::Instance()) hub->ResetTableAndHandObjects(false);
}

}  // namespace

void AddInteractBehaviour::Behaviour() {
    PutBackWhatIsInHand();
    playerHandObject->SetActive(true);
    Owner().SetActive(false);
}

void AddInteractBehaviour::TweenBehaviour() {
    PutBackWhatIsInHand();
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
