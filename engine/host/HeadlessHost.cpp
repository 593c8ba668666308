#include "engine/host/HeadlessHost.h"

#include <fcntl.h>
#include <unistd.h>

#include "engine/host/GlWindow.h"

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
    frame.inBackground = inBackground;
    frame.input.insert(frame.input.end(), input.begin(), input.end());
    input.clear();
}

void HeadlessHost::WriteLog(LogLevel level, std::string_view line) { log.push_back({level, std::string(line)}); }
