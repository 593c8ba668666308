/*
 * Shows the contents of the current guest's bag and drives the scanner through its status and
 * interactability. A bag with a forbidden item shows that item; any other bag goes straight to
 * OnObjectRemoval, which makes the scanner's next interaction give the bag back. Hiding the view
 * returns the scanner to its idle status.
 */
#include "game/tools/DangerousBagHandler.h"

#include "game/player/InteractionHandler.h"
#include "game/tools/TollmereGameManager.h"

namespace {
constexpr const char* kIdleStatus = "Waiting for luggage...";
}

void DangerousBagHandler::PlaceDangerousItem() {
    bagOwner = OnCurrentGuest<NpcHotelViolationsHandler>();
    SetupLuggageScanner(false, kIdleStatus);
    // Hides what the previous bag showed, since the view is reused.
    SetShown(gb, false);
    if (bagOwner && bagOwner->hotelRules.isDangerousLuggage) {
        Object& item = *gb.at(bagOwner->DangerousLuggageId);
        item.SetActive(true);
        SetCanInteract(item, true);
        SetupLuggageScanner(true, "Remove illegal items from luggage...");
    } else {
        SetupLuggageScanner(true, "All is Well!");
        // Must follow SetupLuggageScanner, which looks up the _interactableMaker used there.
        OnObjectRemoval();
    }
}

void DangerousBagHandler::SetupLuggageScanner(bool state, std::string status) {
    if (!luggageScanner) return;
    _interactableMaker = luggageScanner->Get<InteractableMaker>();
    luggageScanner->name = std::move(status);
    _interactableMaker->SetCanInteract(state);
}

void DangerousBagHandler::OnObjectRemoval() {
    // Replaces the listeners instead of adding to them, so that ResetBag runs once however many
    // bags have been through.
    _interactableMaker->anyEvent.RemoveAllListeners();
    _interactableMaker->anyEvent.AddListener(*this, &DangerousBagHandler::ResetBag);
    _interactableMaker->SetCanInteract(true);
}

void DangerousBagHandler::ResetBag() {
    // Comes before the check below, so the player gets interaction back even when there is no bag
    // to return.
    InteractionHandler::EnablePlayerInteraction();
    // The scanner keeps this listener when it is empty, and the bag of a guest who has left must not come back.
    if (!Owner().IsActive()) return;
    Owner().SetActive(false);
    SetShown(_theBag, true);
}

void DangerousBagHandler::OnDisable() { SetupLuggageScanner(false, kIdleStatus); }
