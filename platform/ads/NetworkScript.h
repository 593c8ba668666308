#pragma once

#include <array>

#include "platform/Script.h"
#include "platform/ads/SdkAd.h"

namespace platform {

// How an ad network's stand-in answers.
struct NetworkScript {
    Script start;
    // A failed load is a request that found no ad to fill it.
    std::array<Script, 7> loads;
    // Of full-screen ads; a view always shows.
    Script show{.latency = 0};

    Script& Load(AdFormat format) { return loads[static_cast<std::size_t>(format)]; }

    // For a soak: every call may fail with this chance, and may be late by up to so many seconds.
    void MakeErratic(float failureRate, float jitter) {
        const auto change = [=](Script& script) {
            script.failureRate = failureRate;
            script.jitter = jitter;
        };
        change(start);
        change(show);
        for (Script& load : loads) change(load);
    }
};

}  // namespace platform
