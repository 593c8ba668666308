/*
 * Turns a set of rule flags into one line of text, each flag printed under its own name; the
 * doubled braces come out as single ones.
 */
#include "game/guests/HotelRules.h"

#include <fmt/core.h>

std::string HotelRules::ToString() const {
    return fmt::format(
        "HotelRules {{ isNotHuman = {}, isRunnyNose = {}, isSmelling = {}, isInUnderwear = {}, isFat = {}, "
        "isHavingDangerousItem = {}, isDangerousLuggage = {}, isPassPortInValid = {} }}",
        isNotHuman, isRunnyNose, isSmelling, isInUnderwear, isFat, isHavingDangerousItem, isDangerousLuggage,
        isPassPortInValid);
}
