#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

#include "engine/host/TemporaryFolder.h"

using testing::HasSubstr;
using testing::Not;

namespace {

constexpr const char* kUnseen = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy";

// The real program, started from a folder that is not its own, on a machine without a display.
class Program {
public:
    Program(std::string_view environment, std::string_view arguments) {
        const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("tollmere");
        const std::string command = fmt::format(
            "cd '{}' && echo $$ && exec env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER "
            "XDG_DATA_HOME=\"$PWD\" {} '{}' {} 2>&1",
            home.Path().string(), environment, program.string(), arguments);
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

}  // namespace
