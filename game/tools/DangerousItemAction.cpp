/*
 * Listens to the Use event but acts only while armed by the x-ray's aim. Taking the item clears
 * the guest's violation, redraws the board and hides the object.
 */
#include "game/tools/DangerousItemAction.h"

#include "game/guests/HotelRulesBoardHandler.h"
#include "game/player/PlayerController.h"

void DangerousItemAction::Subscribe() {
    const auto input = PlayerController::Instance();
    if (input && Owner().IsActive()) input->OnUseEvent.Subscribe(*this, &IUseThis::UseThis);
}

void DangerousItemAction::Unsubscribe() {
    useThis = false;
    if (const auto input = PlayerController::Instance()) input->OnUseEvent.Unsubscribe(*this, &IUseThis::UseThis);
}

void DangerousItemAction::UseThis() {
    if (!useThis) return;
    sfxEvent.Invoke();
    parti->Play();
    npc->hotelRules.isHavingDangerousItem = false;
    RefreshRulesBoard();
    // Hiding runs OnDisable, which disarms the item and drops its subscription.
    Owner().SetActive(false);
}
