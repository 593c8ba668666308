#pragma once

#include "engine/core/Component.h"
#include "game/guests/HotelRules.h"

// Marks an icon of the rules board with the rule that it stands for.
class HotelRulesBoardHelper final : public Component {
public:
    bool isInitialized = false;
    HotelRulesEnum hotelRules = HotelRulesEnum::NotHuman;
    int id = 0;
};
