#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/Runtime.h"
#include "engine/host/HeadlessHost.h"
#include "engine/host/TemporaryFolder.h"

// A run on the headless host, with a data folder of its own, driven frame by frame. It starts in an empty scene.
class HeadlessRun {
public:
    explicit HeadlessRun(HeadlessHost::Options hostOptions = {});

    // Ends the run and starts another on the same data folder.
    void Relaunch();

    void Step(int frames = 1);
    void RunFor(double realSeconds);
    // Runs frames until the condition holds, and tells whether it did in time.
    bool Eventually(const std::function<bool()>& condition, double withinRealSeconds = 60);

    // How many lines of this run's log contain the text.
    int TimesLogged(std::string_view text) const;
    bool Logged(std::string_view text) const { return TimesLogged(text) > 0; }

    TemporaryFolder dataFolder;
    HeadlessHost::Options options;
    std::unique_ptr<HeadlessHost> host;
    std::unique_ptr<Runtime> runtime;
};
