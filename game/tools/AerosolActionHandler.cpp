/*
 * Runs the spray as a Use toggle. Switching it on starts two loops: one replays the mist, the
 * other sweeps the aim at the end of each frame and starts a shrinking tween on a smelling guest.
 * The tween is the timer: it must run to its end to clear the smell, and losing the guest kills
 * it. Switching off or hiding the tool aborts in the same way.
 */
#include "game/tools/AerosolActionHandler.h"

#include "game/guests/HotelRulesBoardHandler.h"
#include "game/player/Aim.h"
#include "game/player/InteractionHandler.h"
#include "game/player/PlayerController.h"
#include "game/tools/TollmereGameManager.h"
#include "game/tools/VfxHandler.h"
#include "game/ui/UIManager.h"

namespace {
constexpr float kMistRadius = 0.5f, kReach = 5;
}

void AerosolActionHandler::OnEnable() {
    cam = Camera::Main();
    HandTool::OnEnable();
}

void AerosolActionHandler::OnDisable() {
    CheckForCompletion();
    ActionEnd();
    HandTool::OnDisable();
}

void AerosolActionHandler::UseThis() {
    ActionStart();
    SwapUseHandler(&IUseThis::UseThis, &IUseThis::UnUseThis);
}

void AerosolActionHandler::UnUseThis() {
    CheckForCompletion();
    ActionEnd();
    SwapUseHandler(&IUseThis::UnUseThis, &IUseThis::UseThis);
}

// Keeps one of the two handlers on the Use event, so that presses alternate between on and off.
void AerosolActionHandler::SwapUseHandler(void (IUseThis::*from)(), void (IUseThis::*to)()) {
    Event<>& use = PlayerController::Instance()->OnUseEvent;
    use.Unsubscribe(*this, from);
    use.Subscribe(*this, to);
}

void AerosolActionHandler::Throw() { InteractionHandler::Instance()->ThrowPerfume(); }

void AerosolActionHandler::ActionStart() {
    _isCompleted = false;
    StartRoutine(AimLoop());
    dt->Play();
    audio->Play();
    StartRoutine(MistLoop());
}

void AerosolActionHandler::ActionEnd() {
    StopAllRoutines();
    dt->Rewind();
    audio->Stop();
}

void AerosolActionHandler::CheckForCompletion() {
    // After a success there is nothing to abort, and this stays so until the next ActionStart.
    if (_isCompleted) return;
    t.Kill();
    _isStarted = false;
    _npcHotel = nullptr;
}

Routine AerosolActionHandler::AimLoop() {
    while (true) {
        co_await EndOfFrame();
        PerformRaycast();
    }
}

Routine AerosolActionHandler::MistLoop() {
    while (true) {
        _particles->Play();
        co_await Seconds(1);
    }
}

void AerosolActionHandler::PerformRaycast() {
    const auto hit = Physics::SphereCast(AimRay(*cam), kMistRadius, kReach, layerToNotIgnore);
    const Ref<NpcHotelViolationsHandler> guest = hit ? hit->object->Get<NpcHotelViolationsHandler>() : nullptr;
    // When the aim slides from one guest to another, this kills the first guest's tween and clears
    // _isStarted, so the second guest's removal can start within the same call.
    if (!guest || guest != _npcHotel) CheckForCompletion();
    _npcHotel = guest;
    if (!guest || _isStarted || !guest->hotelRules.isSmelling) return;
    _isStarted = true;
    t = Tween::Scale(*guest->smellParticles.at(0), {}, 2).OnComplete(*this, [this] { Complete(); });
}

// Use stays with UnUseThis, so the next press only resets the toggle.
void AerosolActionHandler::Complete() {
    NpcHotelViolationsHandler& guest = *std::exchange(_npcHotel, nullptr);
    // This tween is not kept in t, so a later abort cannot stop it halfway.
    Tween::Scale(*guest.smellParticles.at(1), {}, 1);
    _isCompleted = true;
    _isStarted = false;
    // Stops the aim loop too, so no further sweep runs until the spray is switched on again.
    ActionEnd();
    guest.hotelRules.isSmelling = false;
    RefreshRulesBoard();
    OfferUseControl(false);
    if (const auto effects = guest.Owner().Get<VfxHandler>()) effects->PlaySparkle();
    if (const auto hub = TollmereGameManager::Instance()) hub->PlaySparkle();
}
