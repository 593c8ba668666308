#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host/Host.h"
#include "engine/host/PointerPresses.h"
#include "engine/host/SoundLog.h"

class GlWindow;

// A host with no window, on a manual clock: each frame lasts `frameSeconds` however long it takes, and the same seed
// and input give the same run. Its fields are the outside world, for a test to set and to read.
class HeadlessHost : public Host {
public:
    struct Options {
        std::filesystem::path dataFolder;
        glm::ivec2 screenSize{1280, 720};
        std::uint64_t seed = 1;
        // Opens an off-screen OpenGL ES context, so that cameras and screenshots work.
        bool graphics = false;
    };

    struct LogLine {
        LogLevel level;
        std::string text;
    };

    explicit HeadlessHost(Options options);
    ~HeadlessHost() override;

    double frameSeconds = 1.0 / 60;
    // Off, only what is asked for is drawn, which is far faster.
    bool drawEveryFrame = false;
    // As the app goes away, the presses of the mouse and the fingers are called off, as the window's host does: the
    // game sees nothing of what they do there, nor of their release.
    bool inBackground = false;
    bool online = true;
    int memoryMegabytes = 8192;
    double unixSeconds = 1'767'268'800;  // Noon on 1 January 2026, and moving with the frames.

    std::vector<LogLine> log;
    std::vector<std::string> openedLinks;
    SoundLog sounds;
    std::string clipboard;
    int targetFrameRate = 0;

    // Delivered by the next frame.
    void Send(InputEvent event) { input.push_back(event); }

    void Poll(HostFrame& frame) override;
    bool HasGraphics() const override { return window != nullptr; }
    bool WantsFrameDrawn() const override { return window && drawEveryFrame; }
    void Present() override {}
    glm::ivec2 ScreenSize() const override { return options.screenSize; }
    float PixelsPerInch() const override { return 160; }
    float RefreshRate() const override { return 60; }
    void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate = framesPerSecond; }
    AudioOutput& Sound() override { return sounds; }
    std::uint64_t Seed() const override { return options.seed; }
    std::int64_t UnixMilliseconds() const override { return static_cast<std::int64_t>(unixSeconds * 1000); }
    int MemoryMegabytes() const override { return memoryMegabytes; }
    bool IsOnline() const override { return online; }
    const std::filesystem::path& DataFolder() const override { return options.dataFolder; }
    // As the window's host does, once the folder is there when the run starts.
    int DataFolderHandle() const override { return dataFolderHandle; }
    void WriteLog(LogLevel level, std::string_view line) override;
    void OpenLink(const std::string& url) override { openedLinks.push_back(url); }
    void SetClipboard(const std::string& text) override { clipboard = text; }

private:
    Options options;
    std::unique_ptr<GlWindow> window;
    std::vector<InputEvent> input;
    PointerPresses presses;
    int dataFolderHandle = -1;
};
