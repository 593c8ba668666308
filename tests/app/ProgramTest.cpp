#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "engine/host/TemporaryFolder.h"
#include "tests/support/LoopbackServer.h"

using testing::HasSubstr;
using testing::Not;

namespace {

constexpr const char* kUnseen = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy";
// Once the program prints this, its data folder is in use.
constexpr const char* kStarted = "Overriding Ad placements";

std::filesystem::path ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

// The real program, started from a folder that is not its own, on a machine without a display. The shell runs
// `before` in that folder first.
class Program {
public:
    Program(std::string_view environment, std::string_view arguments, std::string_view before = "true") {
        // The program keeps what it was started with ignored, and a test runner may have been started under nohup.
        std::signal(SIGHUP, SIG_DFL);
        std::signal(SIGINT, SIG_DFL);
        const auto program = ProgramFolder() / "tollmere";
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

    // Reads on until the output holds the text, and tells whether it does.
    bool ReadUntil(std::string_view text) {
        while (output.find(text) == std::string::npos) {
            if (!ReadLine()) return false;
        }
        return true;
    }

    void Terminate() const { Send(SIGTERM); }
    void Send(int signal) const { kill(id, signal); }

    // Whether it has ended, though nobody has yet waited for it.
    bool HasEnded() const {
        std::ifstream stat(fmt::format("/proc/{}/stat", id));
        std::string line;
        if (!std::getline(stat, line)) return true;
        const std::size_t name = line.rfind(')');
        return name == std::string::npos || line.substr(name + 2, 1) == "Z";
    }

    struct Dispositions {
        std::uint64_t ignored = 0, caught = 0;

        bool Ignores(int signal) const { return (ignored >> (signal - 1) & 1) != 0; }
        bool Catches(int signal) const { return (caught >> (signal - 1) & 1) != 0; }
    };
    // What the process does with each signal now.
    Dispositions Signals() const {
        std::ifstream status(fmt::format("/proc/{}/status", id));
        Dispositions dispositions;
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("SigIgn:")) dispositions.ignored = std::stoull(line.substr(7), nullptr, 16);
            if (line.starts_with("SigCgt:")) dispositions.caught = std::stoull(line.substr(7), nullptr, 16);
        }
        return dispositions;
    }

    // Whether the program itself runs, and meets the signals in its own way.
    bool HandlesSignals() const {
        std::error_code error;
        if (std::filesystem::read_symlink(fmt::format("/proc/{}/exe", id), error).filename() != "tollmere")
            return false;
        const Dispositions now = Signals();
        return now.Ignores(SIGPIPE) && now.Ignores(SIGXFSZ) && now.Catches(SIGTERM) && now.Catches(SIGINT) &&
               now.Catches(SIGHUP);
    }

    // Waits for the end. Death by a signal is -1.
    int ExitStatus() {
        while (ReadLine()) {
        }
        const int status = pclose(std::exchange(pipe, nullptr));
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Whether it ends by itself within the time.
    bool EndsWithin(std::chrono::seconds time) const {
        const auto deadline = std::chrono::steady_clock::now() + time;
        while (!HasEnded() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
        return HasEnded();
    }

    // A test that stops half-way leaves nothing running.
    ~Program() {
        if (!pipe) return;
        Send(SIGKILL);
        pclose(pipe);
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    TemporaryFolder home;
    std::string output;

private:
    std::FILE* pipe;
    pid_t id;
};

TEST(Program, BadInputEndsItWithOneClearLine) {
    const struct {
        std::string environment, arguments, complaint, before = "true";
    } cases[] = {
        {kUnseen, "--fly", "--fly"},
        {kUnseen, "--scene Ballroom", "Ballroom"},
        {kUnseen, "--size 1280", "--size"},
        {kUnseen, "--size 0x720", "--size"},
        {kUnseen, "--size 1280x720x3", "--size"},
        {kUnseen, "--seed many", "--seed"},
        {kUnseen, "--backend file:///etc", "--backend"},
        {kUnseen, "--data-dir /dev/null/saves", "data folder"},
        {kUnseen, "--data-dir gone", "gone is a link that leads nowhere (to missing)", "ln -s missing gone"},
        {kUnseen, "--data-dir gone/saves", "gone is a link that leads nowhere", "ln -s missing gone"},
        {"", "", "no display"},
        {std::string(kUnseen) + " MESA_GLES_VERSION_OVERRIDE=2.0", "", "OpenGL ES 3"},
    };
    for (const auto& [environment, arguments, complaint, before] : cases) {
        SCOPED_TRACE(environment + " " + arguments);
        Program program(environment, arguments, before);
        EXPECT_GT(program.ExitStatus(), 0);
        EXPECT_THAT(program.output, HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(program.output, '\n'), 1) << program.output;
    }
}

// Every read and write goes through the data folder's handle, so one that cannot be opened is never played on half
// used. Here its path, made whole from where the game starts, is longer than the system takes, though each part of it
// is not.
TEST(Program, ADataFolderThatCannotBeOpenedIsRefusedWithOneClearLine) {
    const auto steps = [](char letter) {
        std::string path(200, letter);
        for (int step = 1; step < 11; ++step) path += "/" + std::string(200, letter);
        return path;
    };
    const std::string start = steps('s'), data = steps('d');
    Program program(kUnseen, "--data-dir " + data, fmt::format("mkdir -p {0} && cd {0}", start));
    ASSERT_TRUE(program.EndsWithin(std::chrono::seconds(30))) << "It plays on.";
    EXPECT_GT(program.ExitStatus(), 0);
    EXPECT_THAT(program.output, HasSubstr(data + " as the data folder: File name too long"));
    EXPECT_EQ(std::ranges::count(program.output, '\n'), 1) << program.output;
    // Within the reach of a removal by path.
    std::filesystem::rename(program.home.Path() / start / std::string(200, 'd'), program.home.Path() / "data");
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

// SIGHUP is what closing the terminal that started it sends.
TEST(Program, EndsCleanlyOnEachSignalThatAsksItToQuit) {
    for (const int signal : {SIGINT, SIGHUP}) {
        SCOPED_TRACE(sigabbrev_np(signal));
        Program program(kUnseen, "--size 320x180 --data-dir saves");
        ASSERT_TRUE(program.ReadUntil(kStarted));
        program.Send(signal);
        EXPECT_EQ(program.ExitStatus(), 0) << program.output;
    }
}

// Under nohup, or run in the background by a script, it lives on through the signals that it was started with ignored.
TEST(Program, KeepsTheSignalsThatItWasStartedWithIgnored) {
    Program program(kUnseen, "--size 320x180 --data-dir saves", "trap '' HUP INT");
    ASSERT_TRUE(program.ReadUntil(kStarted)) << program.output;
    const Program::Dispositions now = program.Signals();
    EXPECT_TRUE(now.Ignores(SIGHUP) && now.Ignores(SIGINT));
    EXPECT_TRUE(now.Catches(SIGTERM));
    program.Send(SIGHUP);
    program.Send(SIGINT);
    program.Terminate();
    EXPECT_EQ(program.ExitStatus(), 0) << program.output;
}

// Two copies would each save what they hold in memory, and the last to write would undo the other's progress.
TEST(Program, OneCopyAtATimeRunsOnADataFolderAndACrashFreesIt) {
    Program first(kUnseen, "--size 320x180 --data-dir saves");
    const std::filesystem::path data = first.home.Path() / "saves";
    const std::string options = fmt::format("--size 320x180 --data-dir '{}'", data.string());
    ASSERT_TRUE(first.ReadUntil(kStarted));
    // As a write of the first copy's would be, while it is under way.
    const std::filesystem::path live = data / ".unfinished-writes" / "SaveData.sav.0123abcd.tmp";
    std::ofstream(live) << "live";
    ASSERT_TRUE(std::filesystem::exists(live));
    // Stopped, the first writes nothing meanwhile, and whatever changes is the second's doing.
    first.Send(SIGSTOP);
    const auto listing = [&data] {
        std::map<std::string, std::pair<std::uintmax_t, std::filesystem::file_time_type>> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(data)) {
            files[entry.path().string()] = {entry.is_regular_file() ? entry.file_size() : 0, entry.last_write_time()};
        }
        return files;
    };
    const auto before = listing();

    Program second(kUnseen, options);
    ASSERT_TRUE(second.EndsWithin(std::chrono::seconds(30))) << "It runs beside the first.";
    EXPECT_GT(second.ExitStatus(), 0);
    EXPECT_THAT(second.output, HasSubstr("Hotel Tollmere is already running with the data folder " + data.string()));
    EXPECT_EQ(std::ranges::count(second.output, '\n'), 1) << second.output;
    EXPECT_EQ(listing(), before);

    // The kernel frees the folder from a copy that is killed. Of two copies started at once, one runs, and sweeps.
    first.Send(SIGKILL);
    EXPECT_EQ(first.ExitStatus(), -1);
    Program third(kUnseen, options), fourth(kUnseen, options);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!third.HasEnded() && !fourth.HasEnded() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
    }
    ASSERT_NE(third.HasEnded(), fourth.HasEnded()) << "Both run, or neither does.";
    Program& refused = third.HasEnded() ? third : fourth;
    Program& running = third.HasEnded() ? fourth : third;
    EXPECT_GT(refused.ExitStatus(), 0);
    EXPECT_THAT(refused.output, HasSubstr("is already running"));
    EXPECT_TRUE(running.ReadUntil(kStarted)) << running.output;
    EXPECT_FALSE(std::filesystem::exists(live));
    running.Terminate();
    EXPECT_EQ(running.ExitStatus(), 0) << running.output;
}

// Sparse, the file costs the disk nothing; read whole, it would cost more memory than the game may have. Kept at every
// launch, its copies would fill the disk.
TEST(Program, AHugeFileInThePlaceOfTheSaveIsSetAsideUnreadAndOnlyTheNewestFewAreKept) {
#ifdef __SANITIZE_ADDRESS__
    // The sanitizer's shadow memory fits under no such limit.
    constexpr const char* kMemoryLimit = "true";
#else
    constexpr const char* kMemoryLimit = "ulimit -d 1500000";
#endif
    constexpr std::uintmax_t kSize = std::uintmax_t{2} << 30;
    const TemporaryFolder home;
    const std::filesystem::path data = home.Path() / "saves";
    std::filesystem::create_directory(data);
    for (int launch = 1; launch <= 5; ++launch) {
        SCOPED_TRACE(launch);
        Program program(kUnseen, fmt::format("--size 320x180 --data-dir '{}'", data.string()),
                        fmt::format("truncate -s 2G '{}' && {}", (data / "SaveData.sav").string(), kMemoryLimit));
        ASSERT_TRUE(program.ReadUntil(kStarted)) << program.output;
        program.Terminate();
        EXPECT_EQ(program.ExitStatus(), 0) << program.output;
        EXPECT_THAT(program.output,
                    HasSubstr(fmt::format("Game save file could not be read (File too large), and was set aside as {}",
                                          (data / "SaveData.sav.unreadable").string())));
    }
    std::map<std::string, std::uintmax_t> kept;
    for (const auto& entry : std::filesystem::directory_iterator(data)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("SaveData.sav.")) kept[name] = entry.file_size();
    }
    EXPECT_EQ(kept, (std::map<std::string, std::uintmax_t>{{"SaveData.sav.unreadable-3", kSize},
                                                           {"SaveData.sav.unreadable-4", kSize},
                                                           {"SaveData.sav.unreadable-5", kSize}}));
}

// The old layout's file of a long-standing player: its save file takes three times as many bytes, and the next launch
// reads it back. An older copy of the game that writes the old layout beside the save wins, as the onboarding recipe
// does.
TEST(Program, ALargeLegacyFileConvertsAndAnOlderCopysLegacyFileWinsOverTheSave) {
    std::string legacy = R"({"isOnBoarded":true,"Coins":777,"PlayersData":[{"isUnlocked": true})";
    for (int entry = 1; entry < 1'500; ++entry) legacy += R"(, {"isUnlocked": false})";
    legacy += "]}";
    const auto launch = [](Program& program) {
        EXPECT_TRUE(program.ReadUntil(kStarted)) << program.output;
        program.Terminate();
        EXPECT_EQ(program.ExitStatus(), 0) << program.output;
    };
    const auto contentOf = [](const std::filesystem::path& file) {
        std::ifstream stream(file);
        return std::string(std::istreambuf_iterator<char>(stream), {});
    };
    Program converting(kUnseen, "--size 320x180 --data-dir saves",
                       fmt::format("mkdir saves && echo '{}' > saves/SavedGame.json", legacy));
    launch(converting);
    const std::filesystem::path data = converting.home.Path() / "saves";
    EXPECT_FALSE(std::filesystem::exists(data / "SavedGame.json"));
    const std::string converted = contentOf(data / "SaveData.sav");
    EXPECT_GT(converted.size(), std::size_t{64} << 10);

    // The copy keeps the files' times.
    const std::string again = fmt::format("cp -rp '{}' saves", data.string());
    Program reading(kUnseen, "--size 320x180 --data-dir saves", again);
    launch(reading);
    EXPECT_THAT(reading.output, Not(HasSubstr("Game save file")));
    EXPECT_EQ(contentOf(reading.home.Path() / "saves" / "SaveData.sav"), converted);

    // The shift prints nothing as it starts: the legacy file's going says that it has been converted.
    Program onboarding(kUnseen, "--size 320x180 --data-dir saves --scene GamePlay",
                       again + R"( && echo '{"isOnBoarded": false}' > saves/SavedGame.json)");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::filesystem::exists(onboarding.home.Path() / "saves" / "SavedGame.json") &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
    }
    onboarding.Terminate();
    EXPECT_EQ(onboarding.ExitStatus(), 0) << onboarding.output;
    EXPECT_THAT(onboarding.output, Not(HasSubstr("Legacy save file")));
    EXPECT_FALSE(std::filesystem::exists(onboarding.home.Path() / "saves" / "SavedGame.json"));
    const std::string onboarded = contentOf(onboarding.home.Path() / "saves" / "SaveData.sav");
    // The legacy content wins whole, as an older copy writes the whole record: the save beside it is not read.
    EXPECT_LT(onboarded.size(), std::size_t{1} << 10);
}

// Only the data folder's own path must be within the system's longest, as everything below it goes through its handle:
// no file name fits beside this one in a path.
TEST(Program, ADataFolderOfTheLongestPathKeepsWhatEachLaunchWrote) {
    constexpr std::size_t kLength = 4085;
    const TemporaryFolder home;
    std::filesystem::path data = home.Path();
    while (data.native().size() + 256 < kLength) data /= std::string(200, 'd');
    data /= std::string(kLength - data.native().size() - 1, 'd');
    std::filesystem::create_directories(data);
    for (int launch = 1; launch <= 2; ++launch) {
        SCOPED_TRACE(launch);
        Program program(kUnseen, fmt::format("--size 320x180 --data-dir '{}'", data.string()));
        ASSERT_TRUE(program.ReadUntil(kStarted)) << program.output;
        program.Terminate();
        EXPECT_EQ(program.ExitStatus(), 0) << program.output;
        // A file that the next launch could not read back would be set aside, and said to be.
        EXPECT_THAT(program.output, Not(testing::AnyOf(HasSubstr("Error"), HasSubstr("set aside"))));
    }
    // Its files are beyond the reach of a removal by path, until it is moved up.
    std::filesystem::rename(data, home.Path() / "data");
}

// A campaign's video can take up to 64 MB, and would stay for good, half written, after each kill in mid-download.
TEST(Program, WhatAKillInMidWriteLeftIsGoneAtTheNextStart) {
    LoopbackServer server;
    std::ifstream file(ProgramFolder() / "resources" / "Backend" / "Projects" / "1207.json");
    std::string project(std::istreambuf_iterator<char>(file), {});
    // With no start-up app-open ad, which no one would close, the cross-promotion starts at once.
    const std::pair<std::string, std::string> changes[] = {
        {"https://videos.tamselgames.example", server.Address()},
        {R"("IsTestAdsEnabled": true)", R"("IsTestAdsEnabled": false)"},
        {R"("AdmobAppOpenid": "placeholder-game-11")", R"("AdmobAppOpenid": "")"}};
    for (const auto& [from, to] : changes) {
        for (std::size_t at; (at = project.find(from)) != std::string::npos;) project.replace(at, from.size(), to);
    }
    server.Script("/lmf/project", {LoopbackServer::Reply::Ok(project)});
    server.Script("/comet-courier.mp4", {LoopbackServer::Reply::Held(std::string(1 << 16, 'v'))});

    Program first(kUnseen, "--size 320x180 --data-dir saves --backend " + server.Address());
    const std::filesystem::path data = first.home.Path() / "saves", drafts = data / ".unfinished-writes";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    std::optional<std::filesystem::path> partial;
    while (!partial && std::chrono::steady_clock::now() < deadline) {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(drafts, error)) {
            if (entry.path().filename().string().starts_with("comet-courier.mp4.") && entry.file_size(error) > 0)
                partial = entry.path();
        }
        std::this_thread::yield();
    }
    ASSERT_TRUE(partial);
    first.Send(SIGKILL);
    EXPECT_EQ(first.ExitStatus(), -1);
    ASSERT_TRUE(std::filesystem::exists(*partial));

    Program second(kUnseen,
                   fmt::format("--size 320x180 --data-dir '{}' --backend {}", data.string(), server.Address()));
    EXPECT_TRUE(second.ReadUntil(kStarted)) << second.output;
    EXPECT_FALSE(std::filesystem::exists(*partial));
    second.Terminate();
    EXPECT_EQ(second.ExitStatus(), 0) << second.output;
}

// With the data folder at a home or a shared folder, the player's own files and another copy's data folder are in it.
TEST(Program, APlayersFilesThatLookLikeLeftoversOutlastALaunch) {
    const std::vector<std::string> theirs = {"photo.20270103.tmp", "holiday/IMG.20261224.tmp", "ledger.12345678.tmp",
                                             "copy/.unfinished-writes/SaveData.sav.0123abcd.tmp"};
    std::string before = "mkdir -p holiday copy/.unfinished-writes";
    for (const std::string& name : theirs) before += fmt::format(" && echo mine > {}", name);
    Program program(kUnseen, "--size 320x180 --data-dir .", before);
    ASSERT_TRUE(program.ReadUntil(kStarted)) << program.output;
    program.Terminate();
    EXPECT_EQ(program.ExitStatus(), 0) << program.output;
    for (const std::string& name : theirs) {
        std::ifstream file(program.home.Path() / name);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "mine\n") << name;
    }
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
