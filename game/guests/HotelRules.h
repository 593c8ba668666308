#pragma once

#include <string>

// The house rules that a guest breaks.
struct HotelRules {
    bool isNotHuman = false;
    bool isRunnyNose = false;
    bool isSmelling = false;
    bool isInUnderwear = false;
    bool isFat = false;
    bool isHavingDangerousItem = false;
    bool isDangerousLuggage = false;
    bool isPassPortInValid = false;

    std::string ToString() const;
    friend bool operator==(const HotelRules&, const HotelRules&) = default;
};

// A rule on the board. The passport has no icon there.
enum class HotelRulesEnum { NotHuman, RunnyNose, Smelling, InUnderwear, Fat, HavingDangerousItem, DangerousLuggage };
