/*
 * Changes the rule flag at once and lets the body follow: a tween moves _weight over two seconds,
 * and a routine copies it to the blend shape at the end of each frame.
 */
#include "game/tools/FatHandler.h"

#include "game/guests/HotelRulesBoardHandler.h"
#include "game/guests/NpcHotelViolationsHandler.h"

void FatHandler::MakeThin() {
    Become(false);
    RefreshRulesBoard();
}

void FatHandler::Become(bool fat) {
    Owner().Get<NpcHotelViolationsHandler>()->hotelRules.isFat = fat;
    particles->Play();
    dt->Play();
    // Starts from the present weight, so a change made at 40 goes on from 40 without a jump.
    Tween::Value(*this, _weight, fat ? kFat : kThin, 2, [this](float weight) { _weight = weight; });
}

Routine FatHandler::FollowWeight() {
    while (true) {
        co_await EndOfFrame();
        fatBlendShape->SetBlendShapeWeight(0, _weight);
    }
}
