/*
 * Rolls a normal guest's violations, shows the objects that give them away, fills in the passport
 * and runs the sneezing. Init clears the last roll first, then rolls each rule on its own, so one
 * guest can break several rules or none. The flags in hotelRules are the shared record: the rolls
 * write them, and the sneeze loop reads them on each round.
 */
#include "game/guests/NpcHotelViolationsHandler.h"

#include "engine/animation/Animator.h"
#include "game/guests/GuestNames.h"
#include "game/tools/DangerousItemAction.h"
#include "game/tools/TollmereGameManager.h"
#include "kit/GameManager.h"

void NpcHotelViolationsHandler::Init() {
    // Leaves before Reset, which would wipe the flags and ids prepared on a tutorial guest.
    if (npcType != NpcType::Normal) return;
    Reset();

    if (GameManager::CheckProbability(0.6f)) {
        // The flag follows the result: when ShowRandom gives no index, the id falls back to 0 and
        // the rule counts as unbroken.
        const std::optional<int> item = ShowRandom(dangerousItems);
        DangerousItemId = item.value_or(0);
        hotelRules.isHavingDangerousItem = item.has_value();
    }
    if (GameManager::CheckProbability(0.3f)) {
        hotelRules.isSmelling = true;
        SetShown(smellParticles, true);
    }
    if (GameManager::CheckProbability(0.5f)) {
        DangerousLuggageId = Random().Range(0, kKindsOfDangerousLuggage);
        hotelRules.isDangerousLuggage = true;
    }
    if (GameManager::CheckProbability(0.3f)) {
        SetShown(runnyNoseParticles, true);
        hotelRules.isRunnyNose = true;
    }
    RollPassport();
}

void NpcHotelViolationsHandler::Reset() {
    DangerousItemId = DangerousLuggageId = 0;
    // Fatness belongs to the template and its body.
    hotelRules = {.isFat = hotelRules.isFat};
    for (const ObjectList* looks :
         {&runnyNoseParticles, &smellParticles, &dangerousItems, &underWear, &specialCharacters}) {
        SetShown(*looks, false);
    }
    // The human body comes back, because the looks that replace it have just been hidden.
    SetShown(skeleton, true);
}

void NpcHotelViolationsHandler::RollPassport() {
    hotelRules.isPassPortInValid = GameManager::CheckProbability(0.2f);
    if (hotelRules.isPassPortInValid) {
        // Only an invalid passport gets a new age; a valid one leaves AgePassport as it was.
        AgePassport = std::to_string(Random().Range(25, 35));
        NamePassport = Random().Pick(TollmereGameManager::Instance()->superheroNames);
    } else {
        // Reads the object's name, so the guest must be named before Init runs.
        NamePassport = WithoutCloneMarks(Owner().name);
    }
}

void NpcHotelViolationsHandler::CapsuleColliderState(bool state) {
    if (capsuleCollider) capsuleCollider->SetEnabled(state);
}

void NpcHotelViolationsHandler::SubscribeDangerousItems() {
    // Covers the whole list, not just the item on show; items without the action component are
    // skipped.
    for (const Ref<Object>& item : dangerousItems) {
        if (const auto action = item->Get<DangerousItemAction>()) action->Subscribe();
    }
}

void NpcHotelViolationsHandler::UnSubscribeDangerousItems() {
    for (const Ref<Object>& item : dangerousItems) {
        if (const auto action = item->Get<DangerousItemAction>()) action->Unsubscribe();
    }
}

Routine NpcHotelViolationsHandler::SneezeLoop() {
    // One round lasts 2 + 1 + 6 = 9 seconds, with the sound two seconds in. A guest without a
    // runny nose leaves at once, so the routine can be started for anyone.
    while (hotelRules.isRunnyNose) {
        SetSneezing(true);
        co_await Seconds(2);
        if (sneezeAud && !sneezeSfx.empty()) {
            sneezeAud->clip = Random().Pick(sneezeSfx);
            sneezeAud->Play();
        }
        co_await Seconds(1);
        SetSneezing(false);
        co_await Seconds(6);
    }
}

void NpcHotelViolationsHandler::StopSneezeRoutine(bool turnOffNoseDrop) {
    // The loop may be stopped in the middle of a sneeze, before its own reset, so the animator
    // flag is cleared here.
    SetSneezing(false);
    // Real time: the drops must also dry while the game is paused.
    if (turnOffNoseDrop) CallAfter(RealSeconds(1), [this] { SetShown(runnyNoseParticles, false); });
    StopAllRoutines();
}

void NpcHotelViolationsHandler::SetSneezing(bool sneezing) {
    if (const auto animator = Owner().Get<Animator>()) animator->SetBool(Sneeze, sneezing);
}

void NpcHotelViolationsHandler::OpenPassport() {
    if (const auto hub = TollmereGameManager::Instance()) SetShown(hub->passportObject, true);
}
