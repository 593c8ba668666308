#pragma once

#include "engine/host/Host.h"

// One launch of the program. It owns the clocks, the objects and everything kept PerRun, so a second Runtime, made
// after the first has gone, starts afresh. The host must outlive it.
class Runtime {
public:
    // Throws std::runtime_error when a font is not installed.
    explicit Runtime(Host& host);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // Runs one frame, and tells whether the run goes on.
    bool Frame();

private:
    static void EndRun();
    void Simulate();

    Host& host;
    HostFrame outside;
    bool inBackground = false;
};
