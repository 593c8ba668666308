#pragma once

#include <string_view>

#include "engine/core/Color.h"
#include "engine/text/Icon.h"

namespace platform {

// Something invented for the test ads to advertise.
struct TestProduct {
    // Each call gives the next of them, round and round.
    static const TestProduct& Next();

    std::string_view name, slogan, action;
    Icon icon;
    // The two ends of its gradient. White text reads well on both.
    Color light, dark;
};

// On the "TEST AD" tag that every one of them wears.
inline constexpr Color kTestTagColor = Rgb(0xffd23f);

}  // namespace platform
