#include "engine/host/WindowHost.h"

#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <optional>
#include <random>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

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

void EndTheGroup(int) { kill(0, SIGKILL); }

// In a process of the box's own, which leads a group of its own, so that SDL's fork for the box lies in it too. It
// keeps neither the program's handlers, which make of SIGTERM a request that nobody here answers, nor the program's
// output, which whatever waits for the program's end would wait on. It goes when the program goes, and takes the
// group with it.
[[noreturn]] void ShowInAProcessOfItsOwn(pid_t program, const sigset_t& quitting, SDL_MessageBoxFlags kind,
                                         const std::string& product, const std::string& text) {
    setpgid(0, 0);
    struct sigaction ending {};
    ending.sa_handler = EndTheGroup;
    sigemptyset(&ending.sa_mask);
    sigaction(SIGTERM, &ending, nullptr);
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGHUP, SIG_DFL);
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != program) _exit(0);  // It went before the line above.
    const int nowhere = open("/dev/null", O_RDWR);
    for (const int output : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(nowhere, output);
    pthread_sigmask(SIG_UNBLOCK, &quitting, nullptr);
    SDL_ShowSimpleMessageBox(kind, product.c_str(), WindowHost::WrapForBox(text).c_str(), nullptr);
    _exit(0);
}

// Until the player closes it, or a signal asks the program to quit.
void ShowBox(SDL_MessageBoxFlags kind, const std::string& product, const std::string& text) {
    sigset_t quitting, before;
    sigemptyset(&quitting);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&quitting, signal);
    // Held back until the wait, which lets them in, so that none comes between the look at the request and the wait.
    pthread_sigmask(SIG_BLOCK, &quitting, &before);
    // Closed when the box's process and SDL's fork have both ended.
    int ended[2];
    if (pipe2(ended, O_CLOEXEC) != 0) return (void)pthread_sigmask(SIG_SETMASK, &before, nullptr);
    const pid_t program = getpid(), box = fork();
    if (box == 0) {
        close(ended[0]);
        ShowInAProcessOfItsOwn(program, quitting, kind, product, text);
    }
    close(ended[1]);
    if (box > 0) {
        setpgid(box, box);  // Also here, so that the group is there to be ended whichever runs first.
        pollfd watch{.fd = ended[0], .events = POLLIN};
        while (!Signals::QuitRequested() && ppoll(&watch, 1, nullptr, &before) < 0 && errno == EINTR) {
        }
        if (Signals::QuitRequested()) kill(-box, SIGKILL);
        waitpid(box, nullptr, 0);
    }
    close(ended[0]);
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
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
        ShowBox(SDL_MESSAGEBOX_WARNING, product, warning);
    }
}

void WindowHost::DataFolderClaim::Keep() {
    if (!said.empty() && !lock.Keep()) Log::Error("{}", std::exchange(said, ""));
}

void WindowHost::ShowFailure(const std::string& product, const std::string& text) {
    ShowBox(SDL_MESSAGEBOX_ERROR, product, text);
}

namespace {

// The first lines say what went wrong and the last why, so the middle gives way.
std::string KeepWithinLines(const std::string& wrapped) {
    std::vector<std::string_view> lines;
    for (std::size_t at = 0; at <= wrapped.size();) {
        const std::size_t end = std::min(wrapped.find('\n', at), wrapped.size());
        lines.push_back(std::string_view(wrapped).substr(at, end - at));
        at = end + 1;
    }
    if (lines.size() <= WindowHost::kBoxLines) return wrapped;
    const std::size_t head = WindowHost::kBoxLines / 2, tail = WindowHost::kBoxLines - head - 1;
    std::string kept;
    for (std::size_t line = 0; line < head; ++line) kept += fmt::format("{}\n", lines[line]);
    kept += "...";
    for (std::size_t line = lines.size() - tail; line < lines.size(); ++line) kept += fmt::format("\n{}", lines[line]);
    return kept;
}

}  // namespace

// A path has no spaces, and is broken after one of its separators where one comes late enough in the line.
std::string WindowHost::WrapForBox(std::string_view text) {
    std::string wrapped;
    std::size_t lineLength = 0;
    const auto breakLine = [&] {
        wrapped += '\n';
        lineLength = 0;
    };
    for (std::size_t at = 0; at < text.size();) {
        if (text[at] == '\n' || text[at] == ' ') {
            if (text[at] == '\n') breakLine();
            ++at;
            continue;
        }
        std::string_view word = text.substr(at, text.find_first_of(" \n", at) - at);
        at += word.size();
        const bool gapBefore = lineLength > 0;
        if (gapBefore && lineLength + 1 + word.size() > kBoxColumns) breakLine();
        if (lineLength > 0) {
            wrapped += ' ';
            ++lineLength;
        }
        while (lineLength + word.size() > kBoxColumns) {
            const std::size_t room = kBoxColumns - lineLength;
            // Not so early that the line is left mostly empty, as after the "/" of "/tmp/".
            const std::size_t separator = word.substr(0, room).find_last_of('/');
            const std::size_t piece =
                separator != std::string_view::npos && separator + 1 >= room / 2 ? separator + 1 : room;
            wrapped += word.substr(0, piece);
            word.remove_prefix(piece);
            breakLine();
        }
        wrapped += word;
        lineLength += word.size();
    }
    return KeepWithinLines(wrapped);
}

WindowHost::WindowHost(const Options& options)
    : dataFolder(OpenDataFolder(options)),
      dataFolderClaim(dataFolder, options.product),
      window(options.product, options.size, GlWindow::Place::OnScreen),
      input(window.Get()),
      seed(options.seed.value_or(std::random_device()())) {
    SDL_GL_SetSwapInterval(1);
    SDL_SetWindowMinimumSize(window.Get(), kSmallestSize.x, kSmallestSize.y);
}

void WindowHost::Poll(HostFrame& frame) {
    if (frame.inBackground) SDL_WaitEventTimeout(nullptr, kMinimisedWaitMilliseconds);
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) frame.quit = true;
        input.Translate(event, frame.input);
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
