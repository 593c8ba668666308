#include "engine/host/HeadlessHost.h"

#include "engine/host/GlWindow.h"

HeadlessHost::HeadlessHost(Options hostOptions) : options(std::move(hostOptions)) {
    if (options.graphics) window = std::make_unique<GlWindow>("", options.screenSize, GlWindow::Place::OffScreen);
}

HeadlessHost::~HeadlessHost() = default;

void HeadlessHost::Poll(HostFrame& frame) {
    unixSeconds += frameSeconds;
    sounds.Advance(frameSeconds);
    frame.seconds = frameSeconds;
    frame.inBackground = inBackground;
    frame.input.insert(frame.input.end(), input.begin(), input.end());
    input.clear();
}

void HeadlessHost::WriteLog(LogLevel level, std::string_view line) { log.push_back({level, std::string(line)}); }
