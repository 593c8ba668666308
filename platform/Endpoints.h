#pragma once

#include <string>
#include <string_view>

#include "engine/core/PerRun.h"

namespace platform {

inline constexpr std::string_view kProjectHost = "https://core.tamselgames.example";
inline constexpr std::string_view kTimeHost = "https://time.tamselgames.example";
inline constexpr std::string_view kPublicTimeHost = "https://worldclock.example";

// The base addresses to which this run sends the project request and the two time requests.
struct Endpoints {
    static Endpoints& Current() { return PerRun<Endpoints>(); }

    // Sends all three to one backend.
    void UseBackend(std::string_view address) {
        project = time = publicTime = address.substr(0, address.find_last_not_of('/') + 1);
    }

    std::string project{kProjectHost};
    std::string time{kTimeHost};
    std::string publicTime{kPublicTimeHost};
};

}  // namespace platform
