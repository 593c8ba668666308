#pragma once

#include <functional>

namespace platform {

// How a stand-in answers one kind of call. Left alone, it always succeeds after its latency.
struct Script {
    double latency = 0.1;  // Real seconds.
    // So many of the coming calls fail.
    int failNext = 0;
    // For a soak: the chance that a call fails, and the most seconds that are added to its latency.
    float failureRate = 0;
    float jitter = 0;

    int calls = 0;

    // Settles the outcome now and reports it at the start of a later frame.
    void Answer(std::function<void(bool succeeded)> report);
};

}  // namespace platform
