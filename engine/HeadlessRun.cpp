/*
 * Drives a run frame by frame for the calling code, and can end it and start another on the same
 * data folder. Durations are counted in frames of the host's frameSeconds, not by a real clock.
 */
#include "engine/HeadlessRun.h"

#include <algorithm>

#include "engine/io/Http.h"

HeadlessRun::HeadlessRun(HeadlessHost::Options hostOptions) : options(std::move(hostOptions)) {
    options.dataFolder = dataFolder.Path();
    Relaunch();
}

void HeadlessRun::Relaunch() {
    const std::optional<double> clock = host ? std::optional(host->unixSeconds) : std::nullopt;
    // The runtime goes first because it refers to the host, and before the new one is made because
    // two cannot exist together. The clock carries over, so time does not jump back.
    runtime.reset();
    host.reset();
    host = std::make_unique<HeadlessHost>(options);
    if (clock) host->unixSeconds = *clock;
    runtime = std::make_unique<Runtime>(*host);
}

void HeadlessRun::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        runtime->Frame();
        Http::WaitForSockets(2);
    }
}

void HeadlessRun::RunFor(double realSeconds) { Step(static_cast<int>(std::lround(realSeconds / host->frameSeconds))); }

bool HeadlessRun::Eventually(const std::function<bool()>& condition, double withinRealSeconds) {
    // The condition is tested before any frame runs, so one that already holds costs none.
    for (double waited = 0; !condition(); waited += host->frameSeconds) {
        if (waited >= withinRealSeconds) return false;
        Step();
    }
    return true;
}

int HeadlessRun::TimesLogged(std::string_view text) const {
    const auto holdsText = [&](const HeadlessHost::LogLine& line) { return line.text.find(text) != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(host->log, holdsText));
}
