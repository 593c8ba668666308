/*
 * Plays an item's removal and then brings the desk up to date. Enabling wires the interactable to
 * RemoveCat, which starts the flight, schedules Complete and switches its own object off. Complete
 * hides the item and lifts the violation from the guest whose bag it was.
 */
#include "game/tools/RemoveDangerousLuggageHandler.h"

#include "engine/animation/SplineAnimator.h"
#include "game/guests/HotelRulesBoardHandler.h"
#include "game/tools/TollmereGameManager.h"

namespace {
constexpr double kRemovalSeconds = 4;
}

void RemoveDangerousLuggageHandler::OnEnable() {
    interactableMaker->anyEvent.RemoveAllListeners();
    interactableMaker->anyEvent.AddListener(*this, &RemoveDangerousLuggageHandler::RemoveCat);
}

void RemoveDangerousLuggageHandler::OnDisable() {
    interactableMaker->SetCanInteract(false);
    interactableMaker->anyEvent.RemoveAllListeners();
}

void RemoveDangerousLuggageHandler::RemoveCat() {
    SplineAnimator& flight = *removedObject->Get<SplineAnimator>();
    flight.Restart(false);
    removedObject->SetActive(true);
    flight.Play();
    // The owner is captured now, because BagOwner asked in Complete could already name a later
    // guest.
    CallAfter(RealSeconds(kRemovalSeconds), [this, bagOwner = dangerousBagHandler->BagOwner()] { Complete(bagOwner); });
    // This also runs OnDisable, which drops the listener, so the item cannot be pulled again while
    // Complete is pending.
    Owner().SetActive(false);
}

void RemoveDangerousLuggageHandler::Complete(const Ref<NpcHotelViolationsHandler>& bagOwner) {
    removedObject->SetActive(false);
    kapaw->Play();
    kapaw->Owner().Get<AudioSource>()->Play();
    // By now the desk and the scanner may be another guest's.
    if (!bagOwner || !AwaitsDecision(bagOwner->Owner())) return;
    bagOwner->hotelRules.isDangerousLuggage = false;
    RefreshRulesBoard();
    // The bag may have been handed back early, and an empty scanner offers nothing.
    if (dangerousBagHandler->Owner().IsActive()) dangerousBagHandler->OnObjectRemoval();
}
