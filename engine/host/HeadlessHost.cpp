/*
 * Plays the outside world for a run from plain fields and queued input. Each Poll moves the wall
 * clock and the sounds by the same fixed step, then hands over the queue in the order it was sent.
 */
#include "engine/host/HeadlessHost.h"

#include <fcntl.h>
#include <unistd.h>

#include "engine/host/GlWindow.h"

// The folder is opened from the member, as the parameter has been moved from; this relies on
// options being declared before the handle.
HeadlessHost::HeadlessHost(Options hostOptions)
    : options(std::move(hostOptions)),
      dataFolderHandle(
          options.dataFolder.empty() ? -1 : open(options.dataFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (options.graphics) window = std::make_unique<GlWindow>("", options.screenSize, GlWindow::Place::OffScreen);
}

HeadlessHost::~HeadlessHost() {
    if (dataFolderHandle >= 0) close(dataFolderHandle);
}

void HeadlessHost::Poll(HostFrame& frame) {
    unixSeconds += frameSeconds;
    sounds.Advance(frameSeconds);
    frame.seconds = frameSeconds;
    // The app goes away as the frame begins, so what was sent for the frame comes after the presses are called off.
    if (inBackground && !frame.inBackground) presses.CallOffAll(frame.input);
    frame.inBackground = inBackground;
    for (const InputEvent& event : input) {
        // Pointer events pass through the press record, so that CallOffAll knows what is down.
        if (const auto* pointer = std::get_if<PointerEvent>(&event)) {
            presses.Pass(*pointer, frame.input);
        } else {
            frame.input.push_back(event);
        }
    }
    input.clear();
}

void HeadlessHost::WriteLog(LogLevel level, std::string_view line) { log.push_back({level, std::string(line)}); }
