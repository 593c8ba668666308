/*
 * Binds a tool to the player while its object is shown. Enabling turns the aim off, offers the
 * controls and subscribes Use and Throw; disabling ends the cooldown and routines, withdraws the
 * controls and unsubscribes. A subclass that overrides either must call it as well.
 */
#include "game/tools/HandTool.h"

#include "game/player/Aim.h"
#include "game/player/InteractionHandler.h"
#include "game/player/PlayerController.h"
#include "game/ui/UIManager.h"

void HandTool::OnEnable() {
    InteractionHandler::DisablePlayerInteraction();
    if (const auto hud = UIManager::Instance()) hud->_isEnabledThrowButton = true;
    if (traits.offersUseAtOnce) OfferUseControl(true);
    ShowExtras(false);
    if (const auto input = PlayerController::Instance()) {
        input->OnUseEvent.Subscribe(*this, &IUseThis::UseThis);
        input->OnThrowEvent.Subscribe(*this, &HandTool::Throw);
    }
}

void HandTool::OnDisable() {
    // A cooldown left running would offer the controls again after the tool has been put away.
    _delayedCall.Kill();
    StopAllRoutines();
    OfferToolControls(false);
    ShowExtras(true);
    if (const auto input = PlayerController::Instance()) {
        input->OnUseEvent.Unsubscribe(*this, &IUseThis::UseThis);
        // A tool may have swapped its Use handler while in hand, as the spray does, so both are
        // removed.
        input->OnUseEvent.Unsubscribe(*this, &IUseThis::UnUseThis);
        input->OnThrowEvent.Unsubscribe(*this, &HandTool::Throw);
    }
}

void HandTool::CoolDown(std::function<void()> afterwards) {
    OfferToolControls(false);
    // A new cooldown replaces the running one, so the full second counts from the last use and the
    // earlier callback is dropped.
    _delayedCall.Kill();
    _delayedCall = CallAfter(RealSeconds(1), [afterwards = std::move(afterwards)] {
        OfferToolControls(true);
        if (afterwards) afterwards();
    });
}

Ref<Object> HandTool::ObjectInView(float reach) {
    const Camera& camera = *Camera::Main();
    // Half the pixel size is the centre: 1920 by 1080 gives 960, 540.
    const auto hit = Physics::Raycast(camera.ScreenPointToRay(Vec2(camera.PixelSize()) / 2.f), reach);
    return hit ? hit->object : nullptr;
}

void HandTool::ShowExtras(bool shown) const {
    const auto hud = UIManager::Instance();
    if (!hud || !traits.hidesExtras) return;
    hud->EnableDisableBee(shown);
    hud->EnableDisableBomb(shown);
}
