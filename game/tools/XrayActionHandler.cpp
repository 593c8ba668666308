#include "game/tools/XrayActionHandler.h"

#include "game/guests/QueueManager.h"
#include "game/player/InteractionHandler.h"
#include "game/tools/DangerousItemDetectHandler.h"
#include "game/tools/TollmereGameManager.h"
#include "game/ui/UIManager.h"

namespace {

constexpr Vec3 kPutAwayAngles{-50, 0, 0};

Ref<CapsuleCollider> BodyCollider() {
    return TollmereGameManager::Instance()->queueManager->capsuleColliderForCurrentAgent;
}

}  // namespace

void XrayActionHandler::Equip() {
    // Two presses may fall into one frame, and the second would remember the hologram as the guest's own look.
    if (IsHeld()) return;
    _changeToHologramHandler = OnCurrentGuest<ChangeToHologramHandler>();
    if (_changeToHologramHandler) _changeToHologramHandler->ChangeMaterialsToHologram();
    _tween.Rewind();
    Owner().Get<DangerousItemDetectHandler>()->Init();
    _isEquiped = true;
    equip->Play();

    // The throw control is how the player puts the tool back.
    offerThrow.Kill();
    offerThrow = CallAfter(RealSeconds(0.5), [] {
        if (const auto hud = UIManager::Instance()) hud->_isEnabledThrowButton = true;
    });
    InteractionHandler::DisablePlayerInteraction();
    StartRoutine(SwitchOffBodyCollider());
}

void XrayActionHandler::DeEquip() {
    // Once it is on its way down, the HUD may already belong to another tool.
    if (!IsHeld()) return;
    if (_changeToHologramHandler) _changeToHologramHandler->ResetMaterials();
    StopAllRoutines();
    if (const auto body = BodyCollider()) body->SetEnabled(true);
    offerThrow.Kill();
    OfferToolControls(false);
    Owner().Get<DangerousItemDetectHandler>()->Stop();

    equip->Pause();
    _tween = Tween::LocalRotate(Owner(), kPutAwayAngles, 0.5f).OnComplete(*this, [this] {
        equip->Rewind();
        _isEquiped = false;
    });
}

// So that the aim reaches the items inside the guest.
Routine XrayActionHandler::SwitchOffBodyCollider() {
    while (!BodyCollider()) co_await Seconds(1);
    BodyCollider()->SetEnabled(false);
}
