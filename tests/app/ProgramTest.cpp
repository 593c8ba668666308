#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

#include "engine/host/TemporaryFolder.h"

using testing::HasSubstr;
using testing::Not;

namespace {

constexpr const char* kUnseen = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy";

// The real program, started from a folder that is not its own, on a machine without a display. The shell runs
// `before` in that folder first.
class Program {
public:
    Program(std::string_view environment, std::string_view arguments, std::string_view before = "true") {
        const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("tollmere");
        const std::string command = fmt::format(
            "cd '{}' && {} && echo $$ && exec env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER "
            "XDG_DATA_HOME=\"$PWD\" {} '{}' {} 2>&1",
            home.Path().string(), before, environment, program.string(), arguments);
        pipe = popen(command.c_str(), "r");
        ReadLine();
        id = std::stoi(std::exchange(output, ""));
    }

    // False once the program has ended.
    bool ReadLine() {
        for (int character; (character = std::fgetc(pipe)) != EOF;) {
            output += static_cast<char>(character);
            if (character == '\n') return true;
        }
        return false;
    }

    void Terminate() const { kill(id, SIGTERM); }

    // Whether the program itself runs, and meets the signals in its own way.
    bool HandlesSignals() const {
        std::error_code error;
        if (std::filesystem::read_symlink(fmt::format("/proc/{}/exe", id), error).filename() != "tollmere")
            return false;
        std::ifstream status(fmt::format("/proc/{}/status", id));
        std::uint64_t ignored = 0, caught = 0;
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("SigIgn:")) ignored = std::stoull(line.substr(7), nullptr, 16);
            if (line.starts_with("SigCgt:")) caught = std::stoull(line.substr(7), nullptr, 16);
        }
        const auto has = [](std::uint64_t mask, int signal) { return (mask >> (signal - 1) & 1) != 0; };
        return has(ignored, SIGPIPE) && has(ignored, SIGXFSZ) && has(caught, SIGTERM) && has(caught, SIGINT);
    }

    // Waits for the end. Death by a signal is -1.
    int ExitStatus() {
        while (ReadLine()) {
        }
        const int status = pclose(pipe);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    TemporaryFolder home;
    std::string output;

private:
    std::FILE* pipe;
    pid_t id;
};

TEST(Program, BadInputEndsItWithOneClearLine) {
    const struct {
        std::string environment, arguments, complaint;
    } cases[] = {
        {kUnseen, "--fly", "--fly"},
        {kUnseen, "--scene Ballroom", "Ballroom"},
        {kUnseen, "--size 1280", "--size"},
        {kUnseen, "--size 0x720", "--size"},
        {kUnseen, "--size 1280x720x3", "--size"},
        {kUnseen, "--seed many", "--seed"},
        {kUnseen, "--backend file:///etc", "--backend"},
        {kUnseen, "--data-dir /dev/null/saves", "data folder"},
        {"", "", "no display"},
        {std::string(kUnseen) + " MESA_GLES_VERSION_OVERRIDE=2.0", "", "OpenGL ES 3"},
    };
    for (const auto& [environment, arguments, complaint] : cases) {
        SCOPED_TRACE(environment + " " + arguments);
        Program program(environment, arguments);
        EXPECT_GT(program.ExitStatus(), 0);
        EXPECT_THAT(program.output, HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(program.output, '\n'), 1) << program.output;
    }
}

TEST(Program, HelpListsTheScenesWithoutADisplay) {
    Program program("", "--help");
    EXPECT_EQ(program.ExitStatus(), 0);
    EXPECT_THAT(program.output, HasSubstr("GamePlay"));
}

TEST(Program, FindsItsResourcesAndEndsCleanlyOnSigterm) {
    // The second has a sound driver, but no device.
    for (const char* environment : {kUnseen, "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=alsa AUDIODEV=missing"}) {
        Program program(environment, "--size 320x180 --data-dir saves");
        // The project and its placements are among the resources.
        while (program.output.find("Overriding Ad placements") == std::string::npos && program.ReadLine()) {
            if (program.output.find("Error") != std::string::npos) break;
        }
        program.Terminate();
        EXPECT_EQ(program.ExitStatus(), 0) << program.output;
        EXPECT_THAT(program.output, Not(testing::AnyOf(HasSubstr("Error"), HasSubstr("ALSA"))));
        EXPECT_FALSE(std::filesystem::is_empty(program.home.Path() / "saves"));
    }
}

TEST(Program, ASigtermAtItsFirstMomentEndsItCleanly) {
    Program program(kUnseen, "--size 320x180 --data-dir saves");
    // Its own code runs first of all, long before it has a window.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!program.HandlesSignals() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    ASSERT_TRUE(program.HandlesSignals());
    program.Terminate();
    EXPECT_EQ(program.ExitStatus(), 0) << program.output;
}

TEST(Program, ALogThatNobodyReadsAnyMoreStopsNothing) {
    // The reader goes after the first byte; the log goes on into a pipe without one.
    Program program(kUnseen, "--size 320x180 --data-dir saves 2>log 1>&2",
                    "mkfifo log && { head -c 1 log > /dev/null & }");
    const std::filesystem::path journal = program.home.Path() / "saves" / "AnalyticsEvents.jsonl";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    const auto hasStarted = [&] {
        std::ifstream file(journal);
        return std::string(std::istreambuf_iterator<char>(file), {}).find("app_start") != std::string::npos;
    };
    while (!hasStarted() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    program.Terminate();
    EXPECT_EQ(program.ExitStatus(), 0);
}

TEST(Program, AFileSizeLimitMakesItsWritesFailWithAnError) {
    Program program(kUnseen, "--size 320x180 --data-dir saves", "ulimit -f 0");
    while (program.output.find("File too large") == std::string::npos && program.ReadLine()) {
    }
    program.Terminate();
    EXPECT_EQ(program.ExitStatus(), 0) << program.output;
    EXPECT_THAT(program.output, testing::ContainsRegex("Error: .*File too large"));
}

TEST(Program, LinksInASharedDataFolderLeadNoWriteOutOfIt) {
    // Someone else's links, at the names of the game's files, at the temporary names that they once had, and at the
    // campaigns' folder.
    Program program(kUnseen, "--size 320x180 --data-dir saves",
                    "mkdir saves elsewhere && echo mine > elsewhere/precious && "
                    "for name in SaveData.sav SaveData.sav.tmp Preferences.json.tmp AnalyticsEvents.jsonl; do "
                    "ln -s ../elsewhere/precious saves/$name; done && ln -s ../elsewhere saves/doveduruv");
    while (program.output.find("Overriding Ad placements") == std::string::npos && program.ReadLine()) {
    }
    program.Terminate();
    EXPECT_EQ(program.ExitStatus(), 0) << program.output;
    const std::filesystem::path data = program.home.Path() / "saves", elsewhere = program.home.Path() / "elsewhere";
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(data / "SaveData.sav")));
    std::ifstream precious(elsewhere / "precious");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(precious), {}), "mine\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(elsewhere), {}), 1);
}

}  // namespace
