#include "game/ui/UIManager.h"

#include "game/ObjectLists.h"
#include "mediation/Vantorra.h"
#include "mediation/services/VT_Gadsme.h"

using namespace TamselGames::Vantorra;

namespace {

constexpr float kCloseUpFieldOfView = 50, kUsualFieldOfView = 70;

void Offer(const Ref<Image>& control, bool offered) {
    if (control) control->SetEnabled(offered);
}

}  // namespace

void UIManager::OnFirstFrame() {
    StartRoutine(ApplyFlags());
    RefreshGadsmeCameras();
}

Routine UIManager::ApplyFlags() {
    while (true) {
        co_await EndOfFrame();
        Offer(interactButton, _isEnabledInteract);
        Offer(useButton, _isEnabledUseButton);
        Offer(throwButton, _isEnabledThrowButton);
        SetShown(closePassportButton, _isEnabledClosePassportButton);
    }
}

void UIManager::InteractionState(bool i, bool optional) {
    _isEnabledInteract = i;
    if (interactButton) interactButton->sprite = optional ? passportSprite : defaultSprite;
}

void UIManager::EnableDisableBee(bool i) { Offer(beeButton, _isEnabledBeeButton = i); }

void UIManager::EnableDisableBomb(bool i) { Offer(bombButton, _isEnabledBombButton = i); }

void UIManager::NpcInteractionPanelState(bool state) {
    cam->fieldOfView = state ? kCloseUpFieldOfView : kUsualFieldOfView;
    npcPanel->SetActive(state);
}

void UIManager::RefreshGadsmeCameras() {
    if (const auto inWorldAds = Vantorra::Instance()._gadsme) inWorldAds->UpdateCamera(Main_Cam);
}

void OfferUseControl(bool offered) {
    if (const auto hud = UIManager::Instance()) hud->UseActionState(offered);
}

void OfferToolControls(bool offered) {
    OfferUseControl(offered);
    if (const auto hud = UIManager::Instance()) hud->ThrowActionState(offered);
}
