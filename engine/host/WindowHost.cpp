#include "engine/host/WindowHost.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <random>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <utility>

#include "engine/host/SdlInput.h"
#include "engine/host/Signals.h"
#include "engine/io/Files.h"

namespace {

constexpr int kMinimisedWaitMilliseconds = 250;
constexpr float kUsualRefreshRate = 60, kUsualPixelsPerInch = 96;

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Of the folder's path or of one of the folders on the way: making the folders only tells that the name is taken.
std::optional<std::filesystem::path> LinkThatLeadsNowhere(const std::filesystem::path& folder) {
    std::filesystem::path step;
    for (const std::filesystem::path& part : folder) {
        step /= part;
        std::error_code error;
        if (std::filesystem::is_symlink(std::filesystem::symlink_status(step, error)) &&
            !std::filesystem::exists(step, error)) {
            return step;
        }
    }
    return std::nullopt;
}

std::filesystem::path OpenDataFolder(const WindowHost::Options& options) {
    std::filesystem::path folder = options.dataFolder;
    if (folder.empty()) {
        char* usual = SDL_GetPrefPath(options.company.c_str(), options.product.c_str());
        if (!usual) throw std::runtime_error(fmt::format("There is no data folder: {}", SDL_GetError()));
        folder = usual;
        SDL_free(usual);
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (const std::optional<std::filesystem::path> link = error ? LinkThatLeadsNowhere(folder) : std::nullopt) {
        std::error_code unread;
        throw std::runtime_error(
            fmt::format("Cannot use {} as the data folder: {} is a link that leads nowhere (to {})", folder.string(),
                        link->string(), std::filesystem::read_symlink(*link, unread).string()));
    }
    if (error)
        throw std::runtime_error(fmt::format("Cannot use {} as the data folder: {}", folder.string(), error.message()));
    return std::filesystem::absolute(folder);
}

}  // namespace

// A desktop game runs once per data folder: two copies would each write the save from what they hold in memory, and
// the one to write last would undo the other's progress without a word. A folder that cannot be locked at all is used
// all the same, as it always was, but the player is told, and nothing is swept, in case the writes of another copy are
// under way. One that cannot even be opened is refused: every read and write of the run goes through its handle.
WindowHost::DataFolderClaim::DataFolderClaim(const std::filesystem::path& folder, const std::string& product)
    : lock(folder) {
    if (lock.Folder() < 0) {
        throw std::runtime_error(
            fmt::format("Cannot use {} as the data folder: {}", folder.string(), lock.Error().message()));
    }
    if (lock.IsHeldElsewhere()) {
        throw std::runtime_error(
            fmt::format("{} is already running with the data folder {}. Close it first.", product, folder.string()));
    }
    if (lock.IsHeld()) {
        Files::RemoveLeftovers(lock.Folder());
        said = fmt::format(
            "Another copy of {} runs with the data folder {}, as its lock file was replaced. Close one of them, or the "
            "last to save undoes the other's progress.",
            product, folder.string());
    } else {
        const std::string warning =
            fmt::format("The data folder {} cannot be locked ({}), so a second copy of {} would not be kept out.",
                        folder.string(), lock.Error().message(), product);
        fmt::print(stderr, "Warning: {}\n", warning);
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, product.c_str(), warning.c_str(), nullptr);
    }
}

void WindowHost::DataFolderClaim::Keep() {
    if (!said.empty() && !lock.Keep()) Log::Error("{}", std::exchange(said, ""));
}

void WindowHost::ShowFailure(const std::string& product, const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, product.c_str(), text.c_str(), nullptr);
}

WindowHost::WindowHost(const Options& options)
    : dataFolder(OpenDataFolder(options)),
      dataFolderClaim(dataFolder, options.product),
      window(options.product, options.size, GlWindow::Place::OnScreen),
      seed(options.seed.value_or(std::random_device()())) {
    SDL_GL_SetSwapInterval(1);
    SDL_SetWindowMinimumSize(window.Get(), kSmallestSize.x, kSmallestSize.y);
    StartSdlInput();
}

void WindowHost::Poll(HostFrame& frame) {
    if (frame.inBackground) SDL_WaitEventTimeout(nullptr, kMinimisedWaitMilliseconds);
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) frame.quit = true;
        if (const auto input = TranslateSdlEvent(event, window.Get())) frame.input.push_back(*input);
    }
    dataFolderClaim.Keep();
    // SDL leaves the signals to the handlers that were there before it.
    if (Signals::QuitRequested()) frame.quit = true;
    frame.inBackground = SDL_GetWindowFlags(window.Get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);

    const double now = SteadySeconds();
    frame.seconds = now - frameStart.value_or(now);
    frameStart = now;
}

void WindowHost::Present() {
    SDL_GL_SwapWindow(window.Get());
    // Not every driver waits for the display. Stopping a little short leaves the pace to those that do.
    const float rate = targetFrameRate > 0 ? static_cast<float>(targetFrameRate) : RefreshRate();
    const double shortest = .95 / (std::isfinite(rate) ? rate : kUsualRefreshRate);
    std::this_thread::sleep_for(std::chrono::duration<double>(frameStart.value_or(0) + shortest - SteadySeconds()));
}

glm::ivec2 WindowHost::ScreenSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window.Get(), &size.x, &size.y);
    return glm::max(size, 1);
}

float WindowHost::PixelsPerInch() const {
    float density = 0;
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window.Get()), &density, nullptr, nullptr);
    return density > 0 ? density : kUsualPixelsPerInch;
}

float WindowHost::RefreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window.Get()), &mode);
    return mode.refresh_rate > 0 ? static_cast<float>(mode.refresh_rate) : NAN;
}

std::int64_t WindowHost::UnixMilliseconds() const {
    return std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
}

int WindowHost::MemoryMegabytes() const { return SDL_GetSystemRAM(); }

void WindowHost::WriteLog(LogLevel level, std::string_view line) {
    constexpr const char* kPrefixes[] = {"", "Warning: ", "Error: "};
    // One write, and never a complaint: a log that has nowhere to go, such as a closed pipe, must not stop the game.
    const std::string whole = fmt::format("{}{}\n", kPrefixes[static_cast<int>(level)], line);
    std::fwrite(whole.data(), 1, whole.size(), stderr);
}

void WindowHost::OpenLink(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Could not open {}: {}", url, SDL_GetError());
}

void WindowHost::SetClipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }
