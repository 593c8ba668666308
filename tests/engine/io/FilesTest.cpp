#include "engine/io/Files.h"

#include <sys/stat.h>

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <utility>

#include "engine/host/HeadlessHost.h"
#include "engine/host/TemporaryFolder.h"
#include "engine/io/Base64.h"
#include "engine/io/FileDraft.h"
#include "engine/io/FileKind.h"
#include "engine/io/FolderLock.h"
#include "engine/io/Json.h"
#include "engine/io/Png.h"
#include "engine/io/Preferences.h"
#include "engine/io/Sha256.h"
#include "engine/io/WriteFolder.h"
#include "engine/video/VideoReader.h"
#include "tests/support/Rubbish.h"
#include "tests/support/RunTest.h"
#include "tests/support/TestVideo.h"

namespace {

using Storage = RunTest;

// The user that owns nothing, to whom a test that runs as root may give a folder.
constexpr uid_t kSomeoneElse = 65534;

// What a write in progress holds in the program's own folder for its temporaries.
std::ptrdiff_t UnfinishedWrites() {
    std::error_code error;
    return std::distance(std::filesystem::directory_iterator(Files::InDataFolder(WriteFolder::kDrafts), error), {});
}

TEST_F(Storage, AFailedWriteIsReportedAndLeavesOneWholeFile) {
    using enum Files::WriteStep;
    const std::filesystem::path file = Files::InDataFolder("new/folder/file");
    ASSERT_FALSE(Files::Write(file, "old"));
    for (const auto step : {Create, Write, Sync, Close, Rename, SyncFolder}) {
        Files::FailWritesAt(step);
        EXPECT_TRUE(Files::Write(file, "new"));
        EXPECT_EQ(Files::Read(file), step == SyncFolder ? "new" : "old");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);
        EXPECT_EQ(UnfinishedWrites(), 0);
    }
}

// A data folder that others can write to, as one under /tmp, with their links in it.
class SharedDataFolder : public RunTest {
protected:
    SharedDataFolder() { std::ofstream(Precious()) << "mine"; }

    std::filesystem::path Precious() const { return elsewhere.Path() / "precious"; }
    // Another of the player's folders is left as it was.
    bool ElsewhereIsUntouched() const {
        return Files::Read(Precious()) == "mine" &&
               std::distance(std::filesystem::directory_iterator(elsewhere.Path()), {}) == 1;
    }
    void Plant(const std::filesystem::path& link, const std::filesystem::path& target) const {
        std::filesystem::create_directories(Files::InDataFolder(link).parent_path());
        std::filesystem::create_symlink(target, Files::InDataFolder(link));
    }

    TemporaryFolder elsewhere;
};

TEST_F(SharedDataFolder, AWriteReplacesALinkAndNeverGoesThroughOne) {
    // In the place of the file itself, and of a temporary name that is easy to guess.
    for (const char* link : {"SaveData.sav", "SaveData.sav.tmp"}) {
        SCOPED_TRACE(link);
        Relaunch();
        std::filesystem::remove(Files::InDataFolder(link));
        Plant(link, Precious());
        EXPECT_FALSE(Files::Write(Files::InDataFolder("SaveData.sav"), "saved"));
        EXPECT_EQ(Files::Read(Files::InDataFolder("SaveData.sav")), "saved");
        EXPECT_FALSE(std::filesystem::is_symlink(Files::InDataFolder("SaveData.sav")));
        EXPECT_TRUE(ElsewhereIsUntouched());
    }
}

TEST_F(SharedDataFolder, AFolderThatIsALinkIsNeitherWrittenNorEmptiedThrough) {
    std::filesystem::create_directory(elsewhere.Path() / "7");
    std::ofstream(elsewhere.Path() / "7" / "a.mp4") << "mine";
    for (const char* link : {"doveduruv", "doveduruv/7"}) {
        SCOPED_TRACE(link);
        Relaunch();
        std::filesystem::remove_all(Files::InDataFolder("doveduruv"));
        Plant(link, std::string(link).ends_with("7") ? elsewhere.Path() / "7" : elsewhere.Path());
        EXPECT_TRUE(Files::Write(Files::InDataFolder("doveduruv/7/a.mp4"), "video"));
        EXPECT_TRUE(Files::Write(Files::InDataFolder("doveduruv/7/b.mp4"), "video"));
        Files::Delete(Files::InDataFolder("doveduruv/7/a.mp4"));
        EXPECT_EQ(Files::Read(elsewhere.Path() / "7" / "a.mp4"), "mine");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(elsewhere.Path() / "7"), {}), 1);
    }
}

TEST_F(Storage, TwoWritersOfOneFileNeverShareATemporary) {
    const std::filesystem::path file = Files::InDataFolder("SaveData.sav");
    FileDraft first(file), second(file);
    first.Append("first");
    second.Append("second");
    EXPECT_FALSE(second.Commit());
    EXPECT_FALSE(first.Commit());
    EXPECT_EQ(Files::Read(file), "first");
    EXPECT_EQ(UnfinishedWrites(), 0);
}

TEST_F(Storage, AFolderIsNoFile) {
    std::filesystem::create_directory(Files::InDataFolder("folder"));
    EXPECT_EQ(Files::Read(Files::InDataFolder("folder")), std::nullopt);
    EXPECT_TRUE(Files::Write(Files::InDataFolder("folder"), "text"));
}

// Whatever stands in a file's place, the read ends at once, says what it found, and takes no more memory than the
// bound.
TEST_F(SharedDataFolder, AReadTakesNoMoreThanItsBoundAndSaysWhatItFound) {
    const std::filesystem::path file = Files::InDataFolder("file");
    ASSERT_FALSE(Files::Write(file, "12345"));
    EXPECT_EQ(Files::ReadWhole(file, 5).content, "12345");
    EXPECT_EQ(Files::ReadWhole(file, 4).error, std::errc::file_too_large);
    // Sparse, so that it costs the disk nothing.
    std::filesystem::resize_file(file, std::uintmax_t{2} << 30);
    EXPECT_EQ(Files::ReadWhole(file, 1 << 20).error.message(), "File too large");

    // A link in the data folder is never followed, to a file, a device or nowhere, as no write follows one.
    ASSERT_EQ(mkfifo(Files::InDataFolder("pipe").c_str(), 0600), 0);
    Plant("device", "/dev/null");
    Plant("link", Precious());
    Plant("dangling", "missing");
    std::filesystem::create_directory(Files::InDataFolder("folder"));
    for (const auto& [name, told] : {std::pair{Files::InDataFolder("pipe"), "Is a named pipe, not a file"},
                                     {"/dev/null", "Is a device, not a file"},
                                     {Files::InDataFolder("device"), "Is a link, not a file"},
                                     {Files::InDataFolder("link"), "Is a link, not a file"},
                                     {Files::InDataFolder("dangling"), "Is a link, not a file"},
                                     {Files::InDataFolder("folder"), "Is a directory"}}) {
        SCOPED_TRACE(name);
        const Files::Reading reading = Files::ReadWhole(name, 1 << 20);
        EXPECT_FALSE(reading.content);
        EXPECT_EQ(reading.error.message(), told);
        EXPECT_FALSE(Files::Exists(name));
    }
    EXPECT_EQ(VideoReader(Files::InDataFolder("link")).Error(), "Is a link, not a file");
    EXPECT_TRUE(ElsewhereIsUntouched());
}

// The program's own files, as its resources, are read as named, links and all, though the data folder be a folder above
// them, as when the game is started with a data folder at a folder of its own.
TEST_F(SharedDataFolder, TheProgramsOwnFilesAreReadAsNamedWhereverTheDataFolderLies) {
    Plant("resources", elsewhere.Path());
    const std::filesystem::path resource = Files::InDataFolder("resources/precious");
    EXPECT_EQ(Files::ReadProgramFile(resource), "mine");
    EXPECT_EQ(Files::ReadWhole(resource, 1 << 10).error, std::errc::not_a_directory);
}

// A data folder may be a home or a shared folder, with files of the player's and the data folder of another copy in it.
TEST_F(SharedDataFolder, OnlyTheTemporariesOfTheProgramsOwnCutShortWritesAreSwept) {
    const std::filesystem::path drafts = WriteFolder::kDrafts;
    const std::vector<std::filesystem::path> leftovers = {drafts / "SaveData.sav.0123abcd.tmp",
                                                          drafts / "a.mp4.89abcdef.tmp"};
    // Names like the temporaries' anywhere else, those that an earlier build left beside the files included, which
    // cannot be told apart from the player's.
    const std::vector<std::filesystem::path> kept = {"photo.20270103.tmp",
                                                     "holiday/IMG.20261224.tmp",
                                                     "ledger.12345678.tmp",
                                                     "SaveData.sav.0123abcd.tmp",
                                                     "doveduruv/7/a.mp4.89abcdef.tmp",
                                                     "other/" / drafts / "SaveData.sav.01234567.tmp",
                                                     drafts / "notes.tmp",
                                                     "SaveData.sav"};
    for (const auto& name : leftovers) ASSERT_FALSE(Files::Write(Files::InDataFolder(name), "cut short"));
    for (const auto& name : kept) ASSERT_FALSE(Files::Write(Files::InDataFolder(name), "kept"));
    // A link at a temporary's name goes, and what it leads to stays.
    Plant(drafts / "Notifications.json.fedcba98.tmp", Precious());

    Files::RemoveLeftovers(host->DataFolderHandle());
    for (const auto& name : leftovers) EXPECT_FALSE(std::filesystem::exists(Files::InDataFolder(name))) << name;
    EXPECT_FALSE(std::filesystem::is_symlink(Files::InDataFolder(drafts / "Notifications.json.fedcba98.tmp")));
    for (const auto& name : kept) EXPECT_EQ(Files::Read(Files::InDataFolder(name)), "kept") << name;
    EXPECT_EQ(Files::Read(Precious()), "mine");

    // A folder of someone else's at the drafts' name is not looked into, whether a link leads to it or it stands there.
    std::ofstream(elsewhere.Path() / "SaveData.sav.0123abcd.tmp") << "theirs";
    std::filesystem::remove_all(Files::InDataFolder(drafts));
    Plant(drafts, elsewhere.Path());
    Files::RemoveLeftovers(host->DataFolderHandle());
    EXPECT_EQ(Files::Read(elsewhere.Path() / "SaveData.sav.0123abcd.tmp"), "theirs");

    std::filesystem::remove(Files::InDataFolder(drafts));
    std::filesystem::create_directory(Files::InDataFolder(drafts));
    std::ofstream(Files::InDataFolder(drafts / "SaveData.sav.0123abcd.tmp")) << "theirs";
    // Only root may give a folder to another user.
    if (chown(Files::InDataFolder(drafts).c_str(), kSomeoneElse, kSomeoneElse) == 0) {
        Files::RemoveLeftovers(host->DataFolderHandle());
        EXPECT_EQ(Files::Read(Files::InDataFolder(drafts / "SaveData.sav.0123abcd.tmp")), "theirs");
    }
}

// The drafts folder is the program's own when it is a folder of this user that nobody else may enter: nobody else may
// read its temporaries, nor swap them. Whatever else stands at its name is set aside as it is, and one of this user's
// that is open to others, as earlier builds made it, is closed to them.
TEST_F(SharedDataFolder, WhatStandsAtTheDraftsNameAndIsNotTheGamesOwnFolderIsSetAsideBeforeAWrite) {
    const std::filesystem::path drafts = Files::InDataFolder(WriteFolder::kDrafts);
    const std::filesystem::path foreign = drafts.string() + ".foreign";
    struct Case {
        const char* what;
        std::function<bool()> plant;  // False where it cannot be planted.
        std::string setAside;         // What the set-aside copy is, or "" for none.
    };
    const Case cases[] = {
        {"a file", [&] { return static_cast<bool>(std::ofstream(drafts) << "theirs"); }, "theirs"},
        {"a link", [&] { return Plant(WriteFolder::kDrafts, elsewhere.Path()), true; },
         "link to " + elsewhere.Path().string()},
        {"another user's folder",
         [&] {
             std::filesystem::create_directory(drafts);
             std::ofstream(drafts / "theirs") << "theirs";
             return chown(drafts.c_str(), kSomeoneElse, kSomeoneElse) == 0;
         },
         "folder holding theirs"},
        {"a folder of ours open to others",
         [&] {
             std::filesystem::create_directory(drafts);
             return chmod(drafts.c_str(), 0777) == 0;
         },
         ""},
        {"nothing, under a umask that takes nothing away", [&] { return umask(0), true; }, ""},
    };
    const mode_t usual = umask(0);
    umask(usual);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        Relaunch();
        std::filesystem::remove_all(drafts);
        std::filesystem::remove_all(foreign);
        if (!each.plant()) continue;
        const std::error_code error = Files::Write(Files::InDataFolder("SaveData.sav"), "saved");
        umask(usual);
        EXPECT_FALSE(error) << error.message();
        EXPECT_EQ(Files::Read(Files::InDataFolder("SaveData.sav")), "saved");
        struct stat made {};
        ASSERT_EQ(lstat(drafts.c_str(), &made), 0);
        EXPECT_TRUE(S_ISDIR(made.st_mode));
        EXPECT_EQ(made.st_uid, geteuid());
        EXPECT_EQ(made.st_mode & 07777, 0700u);
        EXPECT_EQ(UnfinishedWrites(), 0);
        const std::string setAside = std::filesystem::is_symlink(foreign)
                                         ? "link to " + std::filesystem::read_symlink(foreign).string()
                                     : std::filesystem::is_directory(foreign) ? "folder holding theirs"
                                                                              : Files::Read(foreign).value_or("");
        EXPECT_EQ(setAside, each.setAside);
        EXPECT_EQ(TimesLogged(fmt::format("What stood at {} was not the game's own folder for unfinished writes, and "
                                          "was set aside as {}.",
                                          drafts.string(), foreign.string())),
                  each.setAside.empty() ? 0 : 1);
        if (each.setAside.starts_with("folder")) {
            EXPECT_EQ(Files::Read(foreign / "theirs"), "theirs");
        }
        EXPECT_TRUE(ElsewhereIsUntouched());
    }

    // Each is someone else's, and none is removed to make room for another.
    Relaunch();
    for (int each = 1; each <= Files::kCopiesKept + 1; ++each) {
        std::filesystem::remove_all(drafts);
        std::ofstream(drafts) << "theirs";
        EXPECT_FALSE(Files::Write(Files::InDataFolder("SaveData.sav"), "saved"));
    }
    EXPECT_EQ(std::ranges::count_if(std::filesystem::directory_iterator(dataFolder.Path()),
                                    [](const auto& entry) {
                                        return entry.path().filename().string().starts_with(".unfinished-writes.");
                                    }),
              Files::kCopiesKept + 1);

    // Where it cannot be set aside, every write is refused, and says why.
    Relaunch();
    std::filesystem::remove_all(drafts);
    std::ofstream(drafts) << "theirs";
    Files::FailSetAsidesOf(drafts);
    const std::error_code refused = Files::Write(Files::InDataFolder("SaveData.sav"), "saved again");
    EXPECT_EQ(refused.message(),
              "What stands at .unfinished-writes in the data folder is not the game's own folder for unfinished "
              "writes, and could not be set aside");
    EXPECT_EQ(Files::Read(drafts), "theirs");
    EXPECT_EQ(Files::Read(Files::InDataFolder("SaveData.sav")), "saved");
}

// The player starts afresh by removing the data folder, and another copy of the game may then start on a new one at the
// same path, while this copy still runs.
TEST_F(Storage, NothingGoesIntoOrComesFromAFolderPutAtTheDataFoldersPathAfterItWasRemoved) {
    const std::filesystem::path save = Files::InDataFolder("SaveData.sav"), video = Files::InDataFolder("a.mp4");
    ASSERT_FALSE(Files::Write(save, "this run's"));
    std::filesystem::remove_all(dataFolder.Path());
    std::filesystem::create_directory(dataFolder.Path());
    std::ofstream(save) << "another copy's";
    std::ofstream(video) << TestVideo(1);

    EXPECT_FALSE(Files::Exists(save));
    EXPECT_TRUE(Files::ReadWhole(save, 1 << 20).IsAbsent());
    EXPECT_EQ(VideoReader(video).Error(), "No such file or directory");
    EXPECT_TRUE(Files::Write(save, "this run's, later"));
    EXPECT_TRUE(Files::Write(Files::InDataFolder("doveduruv/7/a.mp4"), "video"));
    EXPECT_FALSE(Files::Delete(save));
    std::ifstream theirs(save);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(theirs), {}), "another copy's");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dataFolder.Path()), {}), 2);
}

// Only the data folder's own path must be within the system's longest, as everything below it goes through its handle.
// The first leaves room for the save's name and no other, the second for none.
TEST_F(Storage, EveryFileBelowADataFolderOfTheLongestPathIsWrittenReadBackAndSetAside) {
    for (const std::size_t length : {4080, 4085}) {
        SCOPED_TRACE(length);
        std::filesystem::path deep = dataFolder.Path() / std::to_string(length);
        while (deep.native().size() + 256 < length) deep /= std::string(200, 'd');
        deep /= std::string(length - deep.native().size() - 1, 'd');
        ASSERT_EQ(deep.native().size(), length);
        std::filesystem::create_directories(deep);
        options.dataFolder = deep;
        Relaunch();

        const std::filesystem::path preferences = Files::InDataFolder("Preferences.json"),
                                    video = Files::InDataFolder("doveduruv/7/a.mp4");
        ASSERT_FALSE(Files::Write(preferences, "{}"));
        ASSERT_FALSE(Files::Write(video, TestVideo(1)));
        EXPECT_TRUE(Files::Exists(preferences));
        EXPECT_EQ(Files::Read(preferences), "{}");
        VideoReader reader(video);
        EXPECT_TRUE(reader.Next()) << reader.Error();
        const Files::Aside aside = Files::SetAside(preferences, Files::AsideKind::Damaged);
        EXPECT_FALSE(aside.error) << aside.Say();
        EXPECT_EQ(Files::Read(preferences.string() + ".damaged"), "{}");
        EXPECT_FALSE(Files::Delete(video));
        EXPECT_FALSE(Files::Exists(video));
    }
    // Gone with the run's folder, whose clearing goes by path.
    options.dataFolder = dataFolder.Path();
    Relaunch();
    for (const std::size_t length : {4080, 4085}) {
        std::filesystem::path top = dataFolder.Path() / std::to_string(length), deepest = top;
        while (std::filesystem::is_directory(deepest / std::string(200, 'd'))) deepest /= std::string(200, 'd');
        std::filesystem::rename(deepest, dataFolder.Path() / "last");
        std::filesystem::remove_all(dataFolder.Path() / "last");
        std::filesystem::remove_all(top);
    }
}

// The second way is the one of a network file system, which refuses a lock on a folder.
TEST_F(Storage, AFolderIsLockedByOneHolderAtATimeAndFreedWithIt) {
    for (const FolderLock::Way way : {FolderLock::Way::FolderFirst, FolderLock::Way::FileOnly}) {
        std::optional<FolderLock> first(std::in_place, dataFolder.Path(), way);
        EXPECT_TRUE(first->IsHeld());
        const FolderLock second(dataFolder.Path(), way);
        EXPECT_FALSE(second.IsHeld());
        EXPECT_TRUE(second.IsHeldElsewhere());
        first.reset();
        EXPECT_TRUE(FolderLock(dataFolder.Path(), way).IsHeld());
        EXPECT_FALSE(FolderLock(dataFolder.Path() / "missing", way).IsHeldElsewhere());
    }
}

// A copy on a mount that forwards the locks of files alone, and not of folders, holds the file and not the folder, as
// FileOnly does. Whichever comes first, the other is refused.
TEST_F(Storage, ACopyIsRefusedWhileAnotherHoldsTheFolderOrItsLockFile) {
    for (const auto& [first, second] : {std::pair{FolderLock::Way::FileOnly, FolderLock::Way::FolderFirst},
                                        {FolderLock::Way::FolderFirst, FolderLock::Way::FileOnly}}) {
        const FolderLock holder(dataFolder.Path(), first);
        ASSERT_TRUE(holder.IsHeld());
        EXPECT_TRUE(FolderLock(dataFolder.Path(), second).IsHeldElsewhere());
    }
}

// Another program's new file at the lock file's name, as a copy of the folder or a restore puts there, is locked by the
// holder in its place, and keeps the next copy out.
TEST_F(Storage, ALockFileReplacedUnderItsHolderIsLockedAnew) {
    const std::filesystem::path name = Files::InDataFolder(FolderLock::kFile), other = Files::InDataFolder("new");
    const auto replace = [&] {
        std::ofstream(other) << "";
        std::filesystem::rename(other, name);
    };
    for (const FolderLock::Way way : {FolderLock::Way::FileOnly, FolderLock::Way::FolderFirst}) {
        FolderLock holder(dataFolder.Path(), way);
        ASSERT_TRUE(holder.IsHeld());
        replace();
        EXPECT_TRUE(holder.Keep());
        EXPECT_TRUE(FolderLock(dataFolder.Path(), FolderLock::Way::FileOnly).IsHeldElsewhere());
        EXPECT_TRUE(FolderLock(dataFolder.Path(), way).IsHeldElsewhere());
    }
    // A copy that locks the new file first has the folder too, and the holder can tell.
    FolderLock holder(dataFolder.Path(), FolderLock::Way::FileOnly);
    replace();
    const FolderLock second(dataFolder.Path(), FolderLock::Way::FileOnly);
    EXPECT_TRUE(second.IsHeld());
    EXPECT_FALSE(holder.Keep());
}

// Someone's link or pipe at the lock file's name leads the lock nowhere, and the folder is then said to be unlocked,
// unless the folder itself is locked.
TEST_F(SharedDataFolder, ALockFileThatIsNotAFileLeavesTheFolderUnlockedAndSaysSo) {
    Plant(FolderLock::kFile, Precious());
    const FolderLock linked(dataFolder.Path(), FolderLock::Way::FileOnly);
    EXPECT_FALSE(linked.IsHeld());
    EXPECT_FALSE(linked.IsHeldElsewhere());
    EXPECT_TRUE(FolderLock(dataFolder.Path()).IsHeld());
    EXPECT_TRUE(ElsewhereIsUntouched());

    std::filesystem::remove(Files::InDataFolder(FolderLock::kFile));
    ASSERT_EQ(mkfifo(Files::InDataFolder(FolderLock::kFile).c_str(), 0600), 0);
    const FolderLock piped(dataFolder.Path(), FolderLock::Way::FileOnly);
    EXPECT_FALSE(piped.IsHeld());
    EXPECT_FALSE(piped.IsHeldElsewhere());
    EXPECT_TRUE(FolderLock(dataFolder.Path()).IsHeld());
}

TEST_F(Storage, PreferencesOutlastTheRunWithoutBeingSaved) {
    Preferences::SetInt("count", 3);
    Preferences::SetString("gone", "soon");
    Step();
    EXPECT_TRUE(Files::Exists(Files::InDataFolder("Preferences.json")));
    Preferences::SetString("name", "Ada");
    Preferences::DeleteKey("gone");

    Relaunch();
    EXPECT_EQ(Preferences::GetInt("count"), 3);
    EXPECT_EQ(Preferences::GetString("name"), "Ada");
    EXPECT_EQ(Preferences::GetInt("name", -1), -1);
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

// Stored with each byte twice, so that the bytes and the text that is read from them differ, as a scrambled file's do.
std::string Doubled(std::string_view text) {
    std::string bytes;
    for (const char each : text) bytes.append(2, each);
    return bytes;
}
std::string Halved(std::string_view bytes) {
    std::string text;
    for (std::size_t at = 0; at + 1 < bytes.size(); at += 2) text += bytes[at];
    return text;
}

std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// An array of that many values, itself included.
std::string Values(int count) {
    std::string text = "[0";
    for (int value = 2; value < count; ++value) text += ",0";
    return text + "]";
}

// A string that takes that many bytes as JSON.
std::string OfBytes(std::size_t bytes) { return '"' + std::string(bytes - 2, 'a') + '"'; }

// At each bound of the reader, just inside and just beyond: what is written is what the reader takes, and what it would
// not take is refused and leaves the file as it was.
TEST_F(Storage, TheWriterOfAKindTakesWhatItsReaderTakesAndNothingMore) {
    constexpr FileKind kPlain{.largest = 100 << 10, .isJson = true};
    constexpr FileKind kStored{.largest = 100 << 10, .isJson = true, .toBytes = Doubled, .toText = Halved};
    constexpr FileKind kText{.largest = 10};
    struct Case {
        const char* name;
        const FileKind& kind;
        std::string text;
        std::string refusal;  // Empty for a text that is written.
    };
    const std::string tooMany = fmt::format("More than the {} values that are read", Json::kMaxValues);
    const std::string tooDeep = fmt::format("Nested deeper than the {} levels that are read", Json::kMaxDepth);
    const Case cases[] = {
        {"values", kPlain, Values(Json::kMaxValues), ""},
        {"values", kPlain, Values(Json::kMaxValues + 1), tooMany},
        {"depth", kPlain, Nested(Json::kMaxDepth), ""},
        {"depth", kPlain, Nested(Json::kMaxDepth + 1), tooDeep},
        {"bytes", kPlain, OfBytes(kPlain.largest), ""},
        {"bytes", kPlain, OfBytes(kPlain.largest + 1), "File too large"},
        {"no JSON", kPlain, "{", "Not JSON"},
        {"stored values", kStored, Values(Json::kMaxValues), ""},
        {"stored values", kStored, Values(Json::kMaxValues + 1), tooMany},
        {"stored depth", kStored, Nested(Json::kMaxDepth + 1), tooDeep},
        {"stored bytes", kStored, OfBytes(kStored.largest / 2), ""},
        {"stored bytes", kStored, OfBytes(kStored.largest / 2 + 1), "File too large"},
        {"text", kText, "0123456789", ""},
        {"text", kText, "0123456789a", "File too large"},
        {"text", kText, "{", ""},
    };
    const std::filesystem::path file = Files::InDataFolder("kind.json");
    for (const auto& [name, kind, text, refusal] : cases) {
        SCOPED_TRACE(fmt::format("{}, {} bytes", name, text.size()));
        ASSERT_FALSE(Files::Write(file, kind, "[]"));
        const std::string old = Files::Read(file).value();
        EXPECT_EQ(Files::Write(file, kind, text).message(), refusal.empty() ? "Success" : refusal);

        const Files::Reading reading = Files::ReadWhole(file, kind.largest);
        ASSERT_TRUE(reading.content);
        EXPECT_EQ(*reading.content, refusal.empty() ? kind.Bytes(text) : old);
        // The reader's own verdict on the text, stored as the kind stores it.
        const std::string bytes = kind.Bytes(text);
        const bool readerTakes =
            bytes.size() <= kind.largest && (!kind.isJson || Json::Read<Json::Value>(kind.Text(bytes)));
        EXPECT_EQ(readerTakes, refusal.empty());
    }
}

// A Preferences.json of 19,998 keys, as another copy wrote it: of the two keys that this run sets, the second would
// take the file beyond the values that the reader takes, and is not set. The file and the run keep what they held.
TEST_F(Storage, APreferenceThatWouldPassTheReadersBoundIsNotSetAndTheRestIsKept) {
    const std::filesystem::path file = Files::InDataFolder("Preferences.json");
    std::map<std::string, int> stored;
    for (int key = 0; key < Json::kMaxValues - 2; ++key) stored[fmt::format("key{}", key)] = key;
    ASSERT_FALSE(Files::Write(file, Json::Write(stored)));
    const auto wasRefused = [this](std::string_view key) {
        return std::ranges::any_of(host->log, [key](const HeadlessHost::LogLine& logged) {
            return logged.level == LogLevel::Error &&
                   logged.text.starts_with(fmt::format("The preference {} was not set", key));
        });
    };

    Relaunch();
    Preferences::SetInt("ConsentState", 1);
    Preferences::SetInt("first_open", 1);
    EXPECT_FALSE(wasRefused("ConsentState"));
    EXPECT_TRUE(wasRefused("first_open"));
    EXPECT_FALSE(Preferences::HasKey("first_open"));
    EXPECT_TRUE(Preferences::Save());

    Relaunch();
    EXPECT_EQ(Preferences::GetInt("ConsentState"), 1);
    EXPECT_FALSE(Preferences::HasKey("first_open"));
    EXPECT_EQ(Preferences::GetInt(fmt::format("key{}", Json::kMaxValues - 3)), Json::kMaxValues - 3);
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged"));
}

// The passport photo at the bound of the file's bytes, just inside and just beyond, and the changes that come after it.
// The preferences hold only strings and numbers, so that their depth never nears the reader's bound.
TEST_F(Storage, APhotoThatWouldTakeThePreferencesBeyondTheirBytesIsNotSet) {
    constexpr std::size_t kLargest = 8 << 20;
    Preferences::SetString("name", "Ada");
    const std::size_t around = Json::Write(std::map<std::string, std::string>{{"Pic", ""}, {"name", "Ada"}}).size();
    const std::string inside(kLargest - around, 'a'), beyond = inside + 'a';
    Preferences::SetString("Pic", inside);
    ASSERT_TRUE(Preferences::Save());
    EXPECT_EQ(std::filesystem::file_size(Files::InDataFolder("Preferences.json")), kLargest);

    Relaunch();
    EXPECT_EQ(Preferences::GetString("Pic").size(), inside.size());
    Preferences::SetString("Pic", beyond);
    EXPECT_TRUE(std::ranges::any_of(host->log, [](const HeadlessHost::LogLine& logged) {
        return logged.level == LogLevel::Error &&
               logged.text ==
                   "The preference Pic was not set, as the preferences would then not be read back (File "
                   "too large).";
    }));
    EXPECT_EQ(Preferences::GetString("Pic").size(), inside.size());
    Preferences::SetString("name", "Bo");
    EXPECT_TRUE(Preferences::Save());

    Relaunch();
    EXPECT_EQ(Preferences::GetString("Pic").size(), inside.size());
    EXPECT_EQ(Preferences::GetString("name"), "Bo");
}

// Set aside, so that nothing is lost that the file still holds, and said, as each is a repair.
TEST_F(Storage, DamagedOrUnreadablePreferencesAreSetAsideAndCountAsEmpty) {
    const std::filesystem::path file = Files::InDataFolder("Preferences.json");
    const auto expectSetAside = [&](const std::string& text, std::string_view reason, std::string_view kind) {
        const std::filesystem::path aside = file.string() + std::string(kind);
        Preferences::SetInt("new", 1);
        EXPECT_FALSE(Preferences::HasKey("Coins"));
        EXPECT_TRUE(Preferences::Save());
        EXPECT_EQ(Files::Read(aside), text);
        const std::string line =
            fmt::format("The preferences could not be read ({}), and were set aside as {}. They start empty.", reason,
                        aside.string());
        EXPECT_EQ(std::ranges::count_if(host->log,
                                        [&](const HeadlessHost::LogLine& logged) {
                                            return logged.level == LogLevel::Error && logged.text == line;
                                        }),
                  1);
        std::filesystem::remove(aside);
    };
    for (const std::string& text : UnreadableJson()) {
        Relaunch();
        ASSERT_FALSE(Files::Write(file, text));
        expectSetAside(text, "they are damaged", ".damaged");
    }

    Relaunch();
    ASSERT_FALSE(Files::Write(file, R"({"Coins":1})"));
    Files::FailReadsOf(file);
    expectSetAside(R"({"Coins":1})", "Input/output error", ".unreadable");
}

// A data folder on each kind of file system that a set-aside meets: one with every means, one whose rename cannot
// refuse to replace (as on NFS), and one without hard links either.
class SettingAside : public SharedDataFolder, public testing::WithParamInterface<Files::Lacking> {
protected:
    SettingAside() { Files::LackOnDisk(GetParam()); }

    static std::filesystem::path Save() { return Files::InDataFolder("SaveData.sav"); }
    static std::filesystem::path Beside(std::string_view suffix) { return Save().string() + std::string(suffix); }
    // Each name that begins with the save's, with what it holds: the content of a file, or what else it is.
    std::map<std::string, std::string> Held() const {
        std::map<std::string, std::string> held;
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder.Path())) {
            const std::string name = entry.path().filename().string();
            if (!name.starts_with("SaveData.sav")) continue;
            held[name] = entry.is_symlink()     ? "link to " + std::filesystem::read_symlink(entry).string()
                         : entry.is_directory() ? "folder"
                                                : Files::Read(entry.path()).value_or("unreadable");
        }
        return held;
    }
};

INSTANTIATE_TEST_SUITE_P(Disks, SettingAside,
                         testing::Values(Files::Lacking{}, Files::Lacking{.noReplaceRename = true},
                                         Files::Lacking{.noReplaceRename = true, .hardLinks = true}),
                         [](const auto& disk) {
                             return disk.param.hardLinks         ? "WithoutHardLinksEither"
                                    : disk.param.noReplaceRename ? "WithoutARenameThatRefusesToReplace"
                                                                 : "WithEveryMeans";
                         });

// Each copy is given a time older than the one before, as a save restored with `cp -p` has.
TEST_P(SettingAside, EachKindKeepsItsNewestFewCopiesByWhenTheyWereSetAside) {
    using enum Files::AsideKind;
    auto restored = std::filesystem::file_time_type::clock::now();
    for (int each = 1; each <= 5; ++each) {
        for (const auto& [kind, name] : {std::pair{Unreadable, "unreadable"}, std::pair{Damaged, "damaged"}}) {
            ASSERT_FALSE(Files::Write(Save(), fmt::format("{} {}", name, each)));
            std::filesystem::last_write_time(Save(), restored -= std::chrono::hours(24));
            const Files::Aside aside = Files::SetAside(Save(), kind);
            EXPECT_EQ(aside.keptAs, Beside(each == 1 ? fmt::format(".{}", name) : fmt::format(".{}-{}", name, each)));
            EXPECT_FALSE(aside.error) << aside.error.message();
        }
    }
    EXPECT_EQ(Held(), (std::map<std::string, std::string>{{"SaveData.sav.damaged-3", "damaged 3"},
                                                          {"SaveData.sav.damaged-4", "damaged 4"},
                                                          {"SaveData.sav.damaged-5", "damaged 5"},
                                                          {"SaveData.sav.unreadable-3", "unreadable 3"},
                                                          {"SaveData.sav.unreadable-4", "unreadable 4"},
                                                          {"SaveData.sav.unreadable-5", "unreadable 5"}}));
}

// A copy's name may already be taken, by something of the player's or of someone else's in a shared folder. It is
// never replaced, nor removed to make room, and a name that is no copy's is left alone.
TEST_P(SettingAside, NothingThatBearsACopysNameIsReplacedOrRemoved) {
    std::filesystem::create_directories(Beside(".unreadable") / "inside");
    Plant("SaveData.sav.unreadable-2", Precious());
    Plant("SaveData.sav.damaged", elsewhere.Path());
    for (const char* theirs : {".unreadable-02", ".unreadable-3.bak", ".unreadablex", ".unreadable-0"}) {
        std::ofstream(Beside(theirs)) << "theirs";
    }
    for (int each = 3; each <= 6; ++each) {
        ASSERT_FALSE(Files::Write(Save(), fmt::format("copy {}", each)));
        EXPECT_EQ(Files::SetAside(Save(), Files::AsideKind::Unreadable).keptAs,
                  Beside(fmt::format(".unreadable-{}", each)));
    }
    ASSERT_FALSE(Files::Write(Save(), "damaged"));
    EXPECT_EQ(Files::SetAside(Save(), Files::AsideKind::Damaged).keptAs, Beside(".damaged-2"));

    EXPECT_EQ(Held(),
              (std::map<std::string, std::string>{{"SaveData.sav.damaged", "link to " + elsewhere.Path().string()},
                                                  {"SaveData.sav.damaged-2", "damaged"},
                                                  {"SaveData.sav.unreadable", "folder"},
                                                  {"SaveData.sav.unreadable-0", "theirs"},
                                                  {"SaveData.sav.unreadable-02", "theirs"},
                                                  {"SaveData.sav.unreadable-2", "link to " + Precious().string()},
                                                  {"SaveData.sav.unreadable-3.bak", "theirs"},
                                                  {"SaveData.sav.unreadable-4", "copy 4"},
                                                  {"SaveData.sav.unreadable-5", "copy 5"},
                                                  {"SaveData.sav.unreadable-6", "copy 6"},
                                                  {"SaveData.sav.unreadablex", "theirs"}}));
    EXPECT_TRUE(std::filesystem::exists(Beside(".unreadable") / "inside"));
    EXPECT_TRUE(ElsewhereIsUntouched());
}

// Earlier builds gave copies of both kinds the unreadable names, up to a hundred of them.
TEST_P(SettingAside, CopiesOfEarlierBuildsAreBoundedWithTheUnreadableKind) {
    for (const char* earlier : {".unreadable", ".unreadable-2", ".unreadable-7", ".unreadable-100"}) {
        ASSERT_FALSE(Files::Write(Beside(earlier), earlier));
    }
    ASSERT_FALSE(Files::Write(Save(), "damaged"));
    EXPECT_EQ(Files::SetAside(Save(), Files::AsideKind::Damaged).keptAs, Beside(".damaged"));
    EXPECT_EQ(Held().size(), 5);

    ASSERT_FALSE(Files::Write(Save(), "unreadable"));
    EXPECT_EQ(Files::SetAside(Save(), Files::AsideKind::Unreadable).keptAs, Beside(".unreadable-101"));
    EXPECT_EQ(Held(), (std::map<std::string, std::string>{{"SaveData.sav.damaged", "damaged"},
                                                          {"SaveData.sav.unreadable-100", ".unreadable-100"},
                                                          {"SaveData.sav.unreadable-101", "unreadable"},
                                                          {"SaveData.sav.unreadable-7", ".unreadable-7"}}));
}

// Whatever stands in the file's place goes as it is: a folder with what it holds, a link as a link.
TEST_P(SettingAside, AFolderOrALinkInTheFilesPlaceIsSetAsideAsItIs) {
    std::filesystem::create_directories(Save() / "inside");
    EXPECT_EQ(Files::SetAside(Save(), Files::AsideKind::Unreadable).keptAs, Beside(".unreadable"));
    EXPECT_TRUE(std::filesystem::is_directory(Beside(".unreadable") / "inside"));

    Plant("SaveData.sav", Precious());
    EXPECT_EQ(Files::SetAside(Save(), Files::AsideKind::Unreadable).keptAs, Beside(".unreadable-2"));
    EXPECT_EQ(std::filesystem::read_symlink(Beside(".unreadable-2")), Precious());
    EXPECT_TRUE(ElsewhereIsUntouched());
}

// Whatever bears a copy's name, up to the top of 64 bits, beyond it or no number at all, every set-aside finds a name,
// and the newest few are kept. That only the last three stand at the end shows that each was the newest by number.
TEST_P(SettingAside, WhateverNamesStandEverySetAsideFindsANameAndTheNewestFewAreKept) {
    const auto file = [](const std::filesystem::path& at) { std::ofstream(at) << "theirs"; };
    const auto folder = [](const std::filesystem::path& at) { std::filesystem::create_directory(at); };
    const auto link = [this](const std::filesystem::path& at) { std::filesystem::create_symlink(Precious(), at); };
    using Plant = std::function<void(const std::filesystem::path&)>;
    std::vector<std::pair<std::string, Plant>> consecutive;
    for (int number = 2; number <= 40; ++number) consecutive.emplace_back(fmt::format("-{}", number), folder);
    const std::vector<std::vector<std::pair<std::string, Plant>>> cases = {
        {{"-4294967295", file}},
        {{"-18446744073709551615", file}},
        {{"-18446744073709551615", folder}},
        {{"-18446744073709551613", file}, {"-18446744073709551614", folder}, {"-18446744073709551615", link}},
        {{"-7", file}, {"-18446744073709551616", file}, {"-99999999999999999999999", folder}, {"-12x", file}},
        consecutive,
    };
    for (const auto& standing : cases) {
        SCOPED_TRACE(standing.front().first);
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder.Path())) {
            if (entry.path().filename().string().starts_with("SaveData.sav")) std::filesystem::remove_all(entry);
        }
        for (const auto& [suffix, plant] : standing) plant(Beside(".damaged" + suffix));
        // A plain file at a copy's name is a copy, and gives way as the oldest.
        std::map<std::string, std::string> others = Held();
        std::erase_if(others, [](const auto& entry) {
            return entry.second == "theirs" && !entry.first.ends_with("x") && !entry.first.ends_with("16");
        });
        for (int each = 1; each <= 20; ++each) {
            EXPECT_FALSE(Files::Write(Save(), fmt::format("copy {}", each)));
            const Files::Aside aside = Files::SetAside(Save(), Files::AsideKind::Damaged);
            EXPECT_TRUE(aside.keptAs) << each << ": " << aside.error.message();
            if (!aside.keptAs) break;
        }
        std::map<std::string, std::string> copies, rest;
        for (const auto& [name, held] : Held()) (others.contains(name) ? rest : copies)[name] = held;
        EXPECT_THAT(copies, testing::UnorderedElementsAre(testing::Pair(testing::_, "copy 18"),
                                                          testing::Pair(testing::_, "copy 19"),
                                                          testing::Pair(testing::_, "copy 20")));
        // What is no plain file, and what bears no copy's name, stands as it stood.
        EXPECT_EQ(rest, others);
    }
    EXPECT_TRUE(ElsewhereIsUntouched());
}

// On a disk without hard links, a set-aside takes the copy's name with an empty file before the rename. One that a kill
// leaves there costs no copy, and goes with the leftovers, where a look-alike of the player's stays.
TEST_F(SharedDataFolder, APlaceholderThatACutShortSetAsideLeftIsNoCopyAndGoesWithTheLeftovers) {
    Files::LackOnDisk({.noReplaceRename = true, .hardLinks = true});
    const std::filesystem::path save = Files::InDataFolder("SaveData.sav");
    const auto setAside = [&](const std::string& content) {
        EXPECT_FALSE(Files::Write(save, content));
        return Files::SetAside(save, Files::AsideKind::Damaged);
    };
    for (const char* copy : {"copy 1", "copy 2", "copy 3"}) EXPECT_TRUE(setAside(copy).keptAs);
    Files::CutSetAsidesShort(true);
    EXPECT_FALSE(setAside("cut short").keptAs);
    Files::CutSetAsidesShort(false);
    EXPECT_EQ(Files::Read(save.string() + ".damaged-4"), "");
    EXPECT_EQ(Files::SetAside(save, Files::AsideKind::Damaged).keptAs, save.string() + ".damaged-5");
    EXPECT_EQ(Files::Read(save.string() + ".damaged-2"), "copy 2");
    EXPECT_FALSE(Files::Exists(save.string() + ".damaged"));

    std::ofstream(save.string() + ".damaged-12");
    Relaunch();
    Files::RemoveLeftovers(host->DataFolderHandle());
    std::map<std::string, std::string> held;
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder.Path())) {
        held[entry.path().filename().string()] = Files::Read(entry.path()).value_or("not a file");
    }
    EXPECT_EQ(held, (std::map<std::string, std::string>{{".unfinished-writes", "not a file"},
                                                        {"SaveData.sav.damaged-12", ""},
                                                        {"SaveData.sav.damaged-2", "copy 2"},
                                                        {"SaveData.sav.damaged-3", "copy 3"},
                                                        {"SaveData.sav.damaged-5", "cut short"}}));
    EXPECT_EQ(UnfinishedWrites(), 0);
}

// Nothing the game writes replaces a file that could be neither read nor set aside, as it may still hold the player's
// progress. Once that file has gone from the name, or a launch later, it is written as any other.
TEST_F(SharedDataFolder, AFileThatCouldNotBeSetAsideIsKeptAsItStandsForTheRun) {
    const std::filesystem::path save = Files::InDataFolder("SaveData.sav"), away = Files::InDataFolder("away");
    ASSERT_FALSE(Files::Write(save, "damaged"));
    Files::FailSetAsidesOf(save);
    EXPECT_FALSE(Files::SetAside(save, Files::AsideKind::Damaged).keptAs);
    Files::FailSetAsidesOf(std::nullopt);
    EXPECT_TRUE(Files::IsKept(save));
    EXPECT_EQ(Files::Write(save, "new"), Files::Kept());
    EXPECT_EQ(Files::Delete(save), Files::Kept());
    EXPECT_EQ(Files::Read(save), "damaged");

    std::filesystem::rename(save, away);
    EXPECT_FALSE(Files::Write(save, "new"));
    std::filesystem::rename(away, save);
    EXPECT_EQ(Files::Write(save, "newer"), Files::Kept());
    EXPECT_EQ(Files::Read(save), "damaged");

    Relaunch();
    EXPECT_FALSE(Files::IsKept(save));
    EXPECT_FALSE(Files::Write(save, "new"));
    EXPECT_EQ(Files::Read(save), "new");
}

TEST_P(SettingAside, AFileThatCannotBeSetAsideIsLeftWhereItIsAndTheReasonSaid) {
    const std::pair<std::filesystem::path, std::string> cases[] = {
        {Files::InDataFolder("missing.json"), "No such file or directory"},
        {Files::InDataFolder("linked/precious"), "Not a directory"}};
    Plant("linked", elsewhere.Path());
    for (const auto& [file, reason] : cases) {
        SCOPED_TRACE(file);
        const Files::Aside aside = Files::SetAside(file, Files::AsideKind::Unreadable);
        EXPECT_EQ(aside.keptAs, std::nullopt);
        EXPECT_EQ(aside.Say(), "left where it is, as it could not be set aside: " + reason);
    }
    EXPECT_TRUE(ElsewhereIsUntouched());
}

TEST(Encodings, Sha256MatchesThePublishedDigest) {
    const auto digest = Sha256("abc");
    EXPECT_THAT(std::vector(digest.begin(), digest.begin() + 4), testing::ElementsAre(0xBA, 0x78, 0x16, 0xBF));
}

TEST(Encodings, Base64PadsAndRefusesDamage) {
    for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"\xFB\xFF\xFE", "+//+"}}) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes);
    }
    for (const char* text : {"Zg=", "====", "Zg==Zg==", "Z*==", "    "}) EXPECT_FALSE(Base64::Decode(text)) << text;
}

TEST(Encodings, PngKeepsEveryPixelAndRefusesDamage) {
    for (const int channels : {3, 4}) {
        Bitmap picture(5, 3, channels);
        for (std::size_t i = 0; i < picture.bytes.size(); ++i) picture.bytes[i] = static_cast<std::uint8_t>(i * 37);
        const std::string file = Png::Encode(picture);

        const Bitmap decoded = Png::Decode(file).value();
        EXPECT_EQ(decoded.width, 5);
        EXPECT_EQ(decoded.bytes, picture.bytes);
        for (std::size_t size = 0; size < file.size() - 20; ++size) EXPECT_FALSE(Png::Decode(file.substr(0, size)));
    }
}

}  // namespace
