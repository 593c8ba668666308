#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/host/GlWindow.h"
#include "engine/host/Host.h"
#include "engine/host/SdlInput.h"
#include "engine/host/SoundDevice.h"
#include "engine/io/FolderLock.h"

// The desktop: a resizable window in step with the display, with its keyboard, mouse, touches and gamepads.
class WindowHost : public Host {
public:
    static constexpr glm::ivec2 kSmallestSize{320, 180};

    struct Options {
        std::string company, product;
        glm::ivec2 size;
        // Empty: the system's usual place for the company's product.
        std::filesystem::path dataFolder;
        std::optional<std::uint64_t> seed;
    };

    // Throws std::runtime_error when there is no data folder, when another copy of the program has it, or when there is
    // no display or no OpenGL ES 3.
    explicit WindowHost(const Options& options);

    // Shows the reason that the program cannot run in a box of its own, as a game started from a desktop has no
    // terminal for its error output. Where there is no display it gives up at once. It returns when the box is closed,
    // or at once when a signal asks the program to quit, and the box goes with it.
    static void ShowFailure(const std::string& product, const std::string& text);
    // A box is as wide as its longest line, and a long path would take it past the screen's edges: its lines hold at
    // most kBoxColumns characters, which fit a screen of 1,280 pixels. It is as tall as its lines, and a path of
    // thousands of characters would push the reason and the button below the screen's edge: of more than kBoxLines,
    // the middle gives way to "...", and the error output keeps the whole text.
    static constexpr std::size_t kBoxColumns = 80;
    static constexpr std::size_t kBoxLines = 24;
    static std::string WrapForBox(std::string_view text);

    void Poll(HostFrame& frame) override;
    bool HasGraphics() const override { return true; }
    bool WantsFrameDrawn() const override { return true; }
    void Present() override;
    glm::ivec2 ScreenSize() const override;
    float PixelsPerInch() const override;
    float RefreshRate() const override;
    void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate = framesPerSecond; }
    AudioOutput& Sound() override { return soundDevice; }
    std::uint64_t Seed() const override { return seed; }
    std::int64_t UnixMilliseconds() const override;
    int MemoryMegabytes() const override;
    // The services answer in-process, so there is always something to reach.
    bool IsOnline() const override { return true; }
    const std::filesystem::path& DataFolder() const override { return dataFolder; }
    int DataFolderHandle() const override { return dataFolderClaim.Folder(); }
    void WriteLog(LogLevel level, std::string_view line) override;
    void OpenLink(const std::string& url) override;
    void SetClipboard(const std::string& text) override;

private:
    // Holds the data folder for this copy of the program alone, and sweeps it of what cut-short writes left.
    class DataFolderClaim {
    public:
        DataFolderClaim(const std::filesystem::path& folder, const std::string& product);

        // The folder held, which every read and write of the run goes into, whatever is later put at its path.
        int Folder() const { return lock.Folder(); }
        // Keeps the lock once a frame (FolderLock::Keep), and tells the player once when another copy took it.
        void Keep();

    private:
        FolderLock lock;
        std::string said;  // What the player is told when another copy took the lock.
    };

    // Before the window, so that a copy that may not run shows none.
    std::filesystem::path dataFolder;
    DataFolderClaim dataFolderClaim;
    GlWindow window;
    SdlInput input;
    SoundDevice soundDevice;  // After the window, which shuts SDL down.
    std::uint64_t seed;
    std::optional<double> frameStart;
    int targetFrameRate = 0;
};
