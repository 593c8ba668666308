/*
 * A press starts one of two routines that differ only in their clock, and both run the same body.
 * That body looks the guest up after the wait, so whoever is current then is dressed.
 */
#include "game/tools/NpcClothsHandler.h"

#include "engine/render/ParticleSystem.h"
#include "game/guests/HotelRulesBoardHandler.h"
#include "game/guests/NpcHotelViolationsHandler.h"
#include "game/guests/RandomizeHandler.h"
#include "game/tools/TollmereGameManager.h"

void NpcClothsHandler::OnCreate() {
    btn = Owner().Get<Button>();
    btn->onClick.RemoveAllListeners();
    btn->onClick.AddListener(*this, &NpcClothsHandler::StartClothsRoutine);
}

Routine NpcClothsHandler::DressAfter(Delay delay) {
    co_await delay;
    const auto guest = OnCurrentGuest<NpcHotelViolationsHandler>();
    if (!guest) co_return;
    Owner().Get<AudioSource>()->Play();
    TollmereGameManager::Instance()->clothVfx->Play();
    // The exchange clears the flag and tells whether it was set, so the board is refreshed only
    // when the violation really ended.
    if (std::exchange(guest->hotelRules.isInUnderwear, false)) RefreshRulesBoard();
    if (const auto outfit = guest->Owner().Get<RandomizeHandler>()) outfit->Randomize(false);
}
