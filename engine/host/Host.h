#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/InputEvent.h"

class AudioOutput;

// What has happened outside since the previous frame.
struct HostFrame {
    double seconds = 0;
    std::vector<InputEvent> input;
    bool inBackground = false;
    bool quit = false;
};

// The machine under a run: everything that enters or leaves the program goes through here.
class Host {
public:
    // The host of the current run.
    static Host& Current();

    virtual ~Host() = default;

    virtual void Poll(HostFrame& frame) = 0;

    // Whether an OpenGL ES 3 context is current, and whether this frame is to be drawn with it.
    virtual bool HasGraphics() const = 0;
    virtual bool WantsFrameDrawn() const = 0;
    virtual void Present() = 0;

    virtual glm::ivec2 ScreenSize() const = 0;  // Pixels.
    virtual float PixelsPerInch() const = 0;
    virtual float RefreshRate() const = 0;  // Not finite when unknown.
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;

    virtual AudioOutput& Sound() = 0;

    virtual std::uint64_t Seed() const = 0;
    // The device's own clock, which its user can change.
    virtual std::int64_t UnixMilliseconds() const = 0;
    virtual int MemoryMegabytes() const = 0;
    virtual bool IsOnline() const = 0;

    // The folder named "resources" beside the program.
    virtual std::filesystem::path ResourceFolder() const;
    virtual const std::filesystem::path& DataFolder() const = 0;
    // The data folder, held open for the run, or -1 when the host holds none and the folder is opened by its path.
    // Every read and write below the data folder goes through it: a folder that is put at the path in its place, after
    // the held one was removed, is another copy's to use, and nothing of this run goes there or comes from there. Nor
    // does the length of the folder's path limit what is below it.
    virtual int DataFolderHandle() const { return -1; }
    virtual void WriteLog(LogLevel level, std::string_view line) = 0;
    // Hands the link to the system as it is; the caller decides what may be opened.
    virtual void OpenLink(const std::string& url) = 0;
    virtual void SetClipboard(const std::string& text) = 0;
};
