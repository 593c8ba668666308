/*
 * Offers Use while a wide sphere cast finds a guest, and on Use wipes whoever a thin ray from the
 * screen's middle hits. A wipe stops the sneezing, clears the runny nose and plays a dip of the
 * cloth. A cooldown flag shared by the aim loop and Use keeps the control hidden in between.
 */
#include "game/tools/CleanClothActionHandler.h"

#include "engine/animation/Tween.h"
#include "game/Layers.h"
#include "game/guests/HotelRulesBoardHandler.h"
#include "game/guests/NpcHotelViolationsHandler.h"
#include "game/player/Aim.h"
#include "game/player/InteractionHandler.h"
#include "game/tools/NoseWipeAtNpcHandler.h"
#include "game/ui/UIManager.h"

namespace {
constexpr float kAimRadius = 0.2f, kReach = 5;
}

void CleanClothActionHandler::OnEnable() {
    cam = Camera::Main();
    // A cooldown that was cut short by putting the cloth away never ended.
    _isCastNotAllowed = false;
    HandTool::OnEnable();
    StartRoutine(AimLoop());
}

void CleanClothActionHandler::Throw() { InteractionHandler::Instance()->ThrowCloth(); }

Routine CleanClothActionHandler::AimLoop() {
    while (true) {
        co_await EndOfFrame();
        PerformRaycast();
    }
}

void CleanClothActionHandler::PerformRaycast() {
    const auto hit = Physics::SphereCast(AimRay(*cam), kAimRadius, kReach, layerToNotIgnore);
    if (!hit) {
        OfferUseControl(false);
    } else if (hit->object->tag == Tag::Npc && !_isCastNotAllowed) {
        OfferUseControl(true);
    }
}

void CleanClothActionHandler::UseThis() {
    // Without this flag the aim loop would bring the Use control back on the next frame, in the
    // middle of the cooldown.
    _isCastNotAllowed = true;
    CoolDown([this] { _isCastNotAllowed = false; });
    // The ray is narrower than the cast that offers the control, so a press at a guest's edge can
    // miss. It then costs the cooldown and nothing else.
    const Ref<Object> inView = GetObjectPlayerIsLookingAt();
    if (!inView || inView->tag != Tag::Npc) return;

    NpcHotelViolationsHandler& guest = *inView->Get<NpcHotelViolationsHandler>();
    guest.StopSneezeRoutine(true);
    if (const auto nose = inView->Get<NoseWipeAtNpcHandler>()) nose->Wipe();
    // The board is redrawn only if the nose was in fact runny.
    if (std::exchange(guest.hotelRules.isRunnyNose, false)) RefreshRulesBoard();
    StartTask(Dip());
}

Routine CleanClothActionHandler::Dip() {
    Tween::LocalRotate(Owner(), {90, 0, 0}, 0.2f);
    // The turn down takes 0.2 s of this wait, so the cloth stays down for about a second.
    co_await RealSeconds(1.2);
    Tween::LocalRotate(Owner(), kRestingAngles, 0.2f);
}
