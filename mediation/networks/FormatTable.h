#pragma once

#include <algorithm>
#include <array>
#include <string>

#include "mediation/AdTypes.h"
#include "platform/ads/SdkAd.h"

namespace TamselGames::Vantorra {

// A format that an adapter serves: what its network calls it, and where its unit id lies among the network's Units.
template <class Units>
struct ServedFormat {
    AdType adType;
    platform::AdFormat sdkFormat;
    std::string Units::*unitId;
};

// All the formats of one adapter.
template <class Units, std::size_t Count>
struct FormatTable {
    constexpr FormatTable(const ServedFormat<Units> (&served)[Count]) : rows(std::to_array(served)) {
        std::ranges::transform(rows, types.begin(), &ServedFormat<Units>::adType);
    }

    // The type must be among them.
    const ServedFormat<Units>& operator[](AdType adType) const {
        return *std::ranges::find(rows, adType, &ServedFormat<Units>::adType);
    }

    std::array<ServedFormat<Units>, Count> rows;
    std::array<AdType, Count> types{};
};

}  // namespace TamselGames::Vantorra
