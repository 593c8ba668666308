#include <chrono>
#include <climits>
#include <fstream>
#include <functional>
#include <set>

#include <fmt/format.h>

#include "engine/core/PerRun.h"
#include "engine/host/HeadlessHost.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "engine/io/Sha256.h"
#include "kit/save/LMF_SaveSystem.h"
#include "kit/save/Wtf8.h"
#include "mediation/crosspromo/VT_DoveduRuv.h"
#include "mediation/services/VTSettingsHelper.h"
#include "platform/consent/ConsentStandIn.h"
#include "platform/native/Notifications.h"
#include "shared/SharedUtils.h"
#include "tests/kit/KitTest.h"
#include "tests/support/Rubbish.h"

using namespace LMF_SaveSystem;
using enum Files::WriteStep;

namespace {

using Save = KitTest;

TEST_F(Save, TheFirstStartWritesTheDefaultsScrambled) {
    GameManager::Instance().InitializeGame();
    const std::string file = Files::Read(GetSavePath()).value();
    EXPECT_EQ(Wtf8::Encode(EncryptDecryptData(Wtf8::Decode(file).value())),
              R"({"isOnBoarded":true,"MusicVolume":true,"SFXVolume":true,"GraphicsQuality":0,"Level":1,"Coins":100,)"
              R"("Gems":0,"PlayersData":[],"DoveduRuvCounter":0,"DoveduRuvConditionalCounter":0,)"
              R"("DailyRewardClaimTime":"","RewardDay":1,"sensitivity":0.0})");
    EXPECT_THAT(file, testing::Not(testing::HasSubstr("Coins")));
}

// Were one of these to change, every player would lose their save.
TEST_F(Save, TheKeysStayWhatTheyAre) {
    EXPECT_EQ(GetIntegerValue(), 772277774);
    Shared::SharedUtils::ProjectID() = 1207;
    EXPECT_EQ(GetIntegerValue(), 1645078116);
}

TEST_F(Save, TheFileIsReadOnceAndTheEventRaisedEveryTime) {
    SaveData::AddCoins(5);
    Restart();
    int raised = 0;
    GameManager::Instance().OnGameInitialized.Subscribe([&] { raised += SaveData::Instance().Coins == 105; });
    GameManager::Instance().InitializeGame();
    GameManager::Instance().InitializeGame();
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(TimesLogged("Game save file successfully loaded from: "), 1);
}

TEST_F(Save, SurvivesKeysThatTurnTheTextIntoSurrogates) {
    // The letter U+0416 lands on the other half, so that pairs form as well.
    for (const int half : {0xD800, 0xDC00}) {
        int& id = Shared::SharedUtils::ProjectID();
        while ((GetIntegerValue() & 0xFC00) != half) ++id;
        const int found = id;
        for (const bool writing : {true, false}) {
            Restart();
            LMFSettings::Instance().ProjectID = found;
            if (writing) SaveData::Instance().DailyRewardClaimTime = "aЖa😀";
            SaveData::AddGems(1);
        }
        EXPECT_EQ(SaveData::Instance().DailyRewardClaimTime, "aЖa😀");
        EXPECT_EQ(SaveData::Instance().Gems, 2);
    }
}

TEST_F(Save, AFailureAtAnyStepLeavesTheOldRecordOrTheNew) {
    for (const auto step : {Create, Write, Sync, Close, Rename, SyncFolder}) {
        const int before = SaveData::Instance().Coins;
        Files::FailWritesAt(step);
        SaveData::AddCoins(1);
        EXPECT_TRUE(Logged("Failed to write the game save file"));
        Restart();
        EXPECT_EQ(SaveData::Instance().Coins, step == SyncFolder ? before + 1 : before);
        EXPECT_TRUE(Logged("successfully loaded"));
    }
}

TEST_F(Save, TheLegacyFileIsConvertedAndGoesOnlyOnceItsContentIsSafe) {
    ASSERT_FALSE(Files::Write(GetLegacySavePath(), "\xEF\xBB\xBF{\"Coins\":7,\"Retired\":1}"));
    for (int launch = 0; launch < 2; ++launch) {
        Restart();
        Files::FailWritesAt(Sync);
        EXPECT_EQ(SaveData::Instance().Coins, 7);
        EXPECT_TRUE(Files::Exists(GetLegacySavePath()));
    }

    Files::FailWritesAt(std::nullopt);
    SaveData::AddCoins(1);
    EXPECT_FALSE(Files::Exists(GetLegacySavePath()));
    EXPECT_EQ(OnDisk().Coins, 8);
}

TEST_F(Save, AFileThatHoldsNoRecordGivesWayToTheDefaults) {
    std::vector<std::string> texts = UnreadableJson();
    texts.push_back(R"({"Coins":5,"Level":"two"})");
    for (const std::string& text : texts) {
        Restart();
        GameManager::Instance();
        const std::optional<std::u16string> units = Wtf8::Decode(text);
        const std::string file = units ? Wtf8::Encode(EncryptDecryptData(*units)) : text;
        ASSERT_FALSE(Files::Write(GetSavePath(), file));

        GameManager::Instance().InitializeGame();
        EXPECT_EQ(Json::Write(OnDisk()), Json::Write(SaveData()));
        EXPECT_TRUE(Logged(file.size() <= kLargestFile ? "Game save file is invalid or has been modified !"
                                                       : "Game save file could not be read (File too large)"));
    }
}

class BadFiles : public Save {
protected:
    // Launches with logs off, as players have them.
    void LoadWithoutLogs() {
        GameManager::Instance();
        Shared::SharedUtils::EnableLogs() = false;
        GameManager::Instance().InitializeGame();
    }

    int ErrorsLogged(std::string_view text) const {
        return static_cast<int>(std::ranges::count_if(host->log, [&](const HeadlessHost::LogLine& line) {
            return line.level == LogLevel::Error && line.text.find(text) != std::string::npos;
        }));
    }

    static std::optional<std::string> SetAside(const std::filesystem::path& file, std::string_view suffix) {
        return Files::Read(file.string() + std::string(suffix));
    }
};

TEST_F(BadFiles, ALegacyFileThatHoldsNoRecordLeavesTheSaveAsItIs) {
    std::vector<std::string> texts = UnreadableJson();
    texts.insert(texts.end(), {"*", R"("Coins")", "7", R"({"Coins":5,"Level":"two"})"});
    SaveData::AddCoins(5);
    for (const std::string& text : texts) {
        Restart();
        const bool tooLarge = text.size() > kLargestLegacyFile;
        const std::string suffix = tooLarge ? ".unreadable" : ".damaged";
        std::filesystem::remove(GetLegacySavePath().string() + suffix);
        ASSERT_FALSE(Files::Write(GetLegacySavePath(), text));
        LoadWithoutLogs();
        EXPECT_EQ(SaveData::Instance().Coins, 105);
        EXPECT_EQ(OnDisk().Coins, 105);
        EXPECT_EQ(
            ErrorsLogged(fmt::format("Legacy save file could not be read ({}), so it was not converted and was set "
                                     "aside as ",
                                     tooLarge ? "File too large" : "it holds no save record")),
            1);
        EXPECT_FALSE(Files::Exists(GetLegacySavePath()));
        EXPECT_EQ(SetAside(GetLegacySavePath(), suffix), text);
    }
}

// As on a bad disk, or behind a permission: nothing is known of the content, so it is kept.
TEST_F(BadFiles, ASaveThatCannotBeReadIsSetAsideAndNotDeleted) {
    SaveData::AddCoins(5);
    const std::string good = Files::Read(GetSavePath()).value();
    for (const char* suffix : {".unreadable", ".unreadable-2"}) {
        Restart();
        Files::FailReadsOf(GetSavePath());
        LoadWithoutLogs();
        Files::FailReadsOf(std::nullopt);
        EXPECT_FALSE(Logged("invalid or has been modified"));
        EXPECT_EQ(ErrorsLogged(fmt::format("Game save file could not be read (Input/output error), and was set aside "
                                           "as {}{}. Starting again from the defaults.",
                                           GetSavePath().string(), suffix)),
                  1);
        EXPECT_EQ(SetAside(GetSavePath(), suffix), good);
        EXPECT_EQ(OnDisk().Coins, 100);
        ASSERT_FALSE(Files::Write(GetSavePath(), good));
    }

    // Nor does a legacy file that cannot be read cost the save beside it.
    Restart();
    ASSERT_FALSE(Files::Write(GetLegacySavePath(), R"({"Coins":7})"));
    Files::FailReadsOf(GetLegacySavePath());
    LoadWithoutLogs();
    Files::FailReadsOf(std::nullopt);
    EXPECT_EQ(OnDisk().Coins, 105);
    EXPECT_EQ(ErrorsLogged("Legacy save file could not be read (Input/output error)"), 1);
    EXPECT_EQ(SetAside(GetLegacySavePath(), ".unreadable"), R"({"Coins":7})");
}

// Cut short at any byte, or written under another project id: the player starts over, as ever, but what the file held
// is kept, as far as the last few such files go.
TEST_F(BadFiles, ADamagedSaveIsSetAsideAndTheLatestFewAreKept) {
    SaveData::AddCoins(5);
    const std::string good = Files::Read(GetSavePath()).value();
    std::vector<std::string> damaged;
    for (const std::size_t length : {std::size_t{0}, std::size_t{1}, good.size() / 2, good.size() - 1}) {
        damaged.push_back(good.substr(0, length));
    }
    int& id = Shared::SharedUtils::ProjectID();
    ++id;
    damaged.push_back(Wtf8::Encode(EncryptDecryptData(Wtf8::Decode(Json::Write(SaveData::Instance())).value())));
    --id;

    for (const std::string& file : damaged) {
        Restart();
        ASSERT_FALSE(Files::Write(GetSavePath(), file));
        LoadWithoutLogs();
        EXPECT_EQ(ErrorsLogged("Game save file is invalid or has been modified !"), 1);
        EXPECT_EQ(ErrorsLogged("Deleting current save file and resetting !"), 1);
        EXPECT_EQ(OnDisk().Coins, 100);
    }
    std::multiset<std::string> kept;
    for (const char* suffix : {".damaged", ".damaged-2", ".damaged-3", ".damaged-4", ".damaged-5"}) {
        if (const std::optional<std::string> file = SetAside(GetSavePath(), suffix)) kept.insert(*file);
    }
    EXPECT_EQ(kept, std::multiset<std::string>(damaged.end() - Files::kCopiesKept, damaged.end()));
}

// As in a shared folder, where it may be someone else's: converted, it is kept under a name of its own, and never
// undoes the player's progress.
TEST_F(BadFiles, ALegacyFileThatCannotBeRemovedIsSetAsideAsConverted) {
    const std::string legacy = R"({"Coins":1000,"RewardDay":1})";
    ASSERT_FALSE(Files::Write(GetLegacySavePath(), legacy));
    Files::FailRemovalsOf(GetLegacySavePath());
    GameManager::Instance().InitializeGame();
    EXPECT_TRUE(
        Logged(fmt::format("Legacy save file could not be removed after its conversion (Operation not "
                           "permitted), and was set aside as {}.converted.",
                           GetLegacySavePath().string())));
    EXPECT_TRUE(Logged("Legacy save file loaded and converted to new format."));
    EXPECT_FALSE(Files::Exists(GetLegacySavePath()));
    EXPECT_EQ(SetAside(GetLegacySavePath(), ".converted"), legacy);
    SaveData::AddCoins(200);

    Restart();
    LoadWithoutLogs();
    EXPECT_EQ(SaveData::Instance().Coins, 1200);
}

// A legacy file that stays where it is, as in a shared folder where it is someone else's, acts once: converted, or
// passed over for the save beside it, it never acts again, whatever is done to the files' times or to the folder.
class StuckLegacyFile : public BadFiles {
protected:
    static constexpr const char* kLegacy = R"({"Coins":777})";

    void Launch(std::optional<Files::WriteStep> failingAt = std::nullopt) {
        Restart();
        Files::FailRemovalsOf(GetLegacySavePath());
        Files::FailSetAsidesOf(GetLegacySavePath());
        Files::FailWritesAt(failingAt);
        LoadWithoutLogs();
    }

    static void SaveCoins(int coins) {
        SaveData::Instance().Coins = coins;
        SaveProgress();
    }

    static void Date(const std::filesystem::path& file, std::chrono::minutes fromNow) {
        std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() + fromNow);
    }

    // As an older copy of the game writes it, past the file layer, which keeps a legacy file that stays for the run.
    static void WriteLegacyFile(const char* text, std::chrono::minutes fromNow) {
        std::ofstream(GetLegacySavePath(), std::ios::trunc) << text;
        Date(GetLegacySavePath(), fromNow);
    }

    void RunInAnEmptyFolder(const char* story, const std::function<void()>& play, int coins) {
        SCOPED_TRACE(story);
        Restart();
        for (const auto& entry : std::filesystem::directory_iterator(GetSavePath().parent_path())) {
            std::filesystem::remove_all(entry.path());
        }
        play();
        Launch();
        EXPECT_EQ(SaveData::Instance().Coins, coins);
        EXPECT_EQ(OnDisk().Coins, coins);
        EXPECT_TRUE(Files::Exists(GetLegacySavePath()));
    }

    static constexpr std::chrono::minutes kAMonth = std::chrono::days(30), kADay = std::chrono::days(1);
};

TEST_F(StuckLegacyFile, OnceJudgedItNeverActsAgain) {
    struct Case {
        const char* story;
        std::function<void()> play;
        int coins;  // At the launch that follows.
    };
    const auto saveWinsOverAMonthOldLegacyFile = [this] {
        SaveCoins(950);
        WriteLegacyFile(kLegacy, -kAMonth);
        Launch();
        EXPECT_EQ(SaveData::Instance().Coins, 950);
    };
    const Case cases[] = {
        {"the save wins, then the legacy file is touched",
         [&] {
             saveWinsOverAMonthOldLegacyFile();
             Date(GetLegacySavePath(), std::chrono::minutes(1));
         },
         950},
        {"the save wins, then the folder is copied file by file without its times, the save first",
         [&] {
             saveWinsOverAMonthOldLegacyFile();
             Date(GetSavePath(), std::chrono::minutes(1));
             Date(GetLegacySavePath(), std::chrono::minutes(2));
         },
         950},
        {"converted when dated a day ahead, then a backup of the save is put back",
         [this] {
             SaveCoins(950);
             const std::string backup = Files::Read(GetSavePath()).value();
             WriteLegacyFile(kLegacy, kADay);
             Launch();
             EXPECT_EQ(SaveData::Instance().Coins, 777);
             ASSERT_FALSE(Files::Write(GetSavePath(), backup));
         },
         950},
        {"converted when dated a day ahead, then a save is cut short after its rename",
         [this] {
             WriteLegacyFile(kLegacy, kADay);
             Launch();
             EXPECT_EQ(SaveData::Instance().Coins, 777);
             Files::FailWritesAt(SyncFolder);
             SaveData::AddCoins(5);
         },
         782},
        {"dated a day ahead, the conversion's save and every later one are cut short after their rename",
         [this] {
             WriteLegacyFile(kLegacy, kADay);
             Launch(SyncFolder);
             EXPECT_EQ(SaveData::Instance().Coins, 777);
             SaveData::AddCoins(5);
         },
         782},
        {"converted when dated a day ahead, then the game is reset",
         [this] {
             WriteLegacyFile(kLegacy, kADay);
             Launch();
             SaveData::AddCoins(5);
             SaveData::Reset();
             EXPECT_EQ(OnDisk().Coins, 100);
         },
         100},
    };
    for (const Case& test : cases) RunInAnEmptyFolder(test.story, test.play, test.coins);
}

// As an older copy of the game writes it, a minute after the last save.
TEST_F(StuckLegacyFile, ANewContentStillConverts) {
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"after a legacy file dated 2100 was converted",
         [this] {
             ASSERT_FALSE(Files::Write(GetLegacySavePath(), kLegacy));
             std::filesystem::last_write_time(GetLegacySavePath(),
                                              std::chrono::file_clock::from_sys(std::chrono::sys_seconds(
                                                  std::chrono::sys_days(std::chrono::year(2100) / 1 / 1))));
             Launch();
             EXPECT_EQ(SaveData::Instance().Coins, 777);
             SaveData::AddCoins(5);
             WriteLegacyFile(R"({"Coins":321})", std::chrono::minutes(1));
         }},
        {"after the save won",
         [this] {
             SaveCoins(950);
             WriteLegacyFile(kLegacy, -kAMonth);
             Launch();
             EXPECT_EQ(SaveData::Instance().Coins, 950);
             WriteLegacyFile(R"({"Coins":321})", std::chrono::minutes(1));
         }},
    };
    for (const auto& [story, play] : cases) RunInAnEmptyFolder(story, play, 321);
}

// As after a kill between the record of a conversion and its save: the next launch that finds the save that the
// conversion was to replace converts, and one that finds any other save keeps it.
TEST_F(StuckLegacyFile, AConversionThatNeverReachedTheSaveIsMadeAtTheNextLaunch) {
    const auto digest = [](std::string_view bytes) { return fmt::format("{:02x}", fmt::join(Sha256(bytes), "")); };
    for (const bool anotherSaveLanded : {false, true}) {
        const auto play = [&] {
            SaveCoins(950);
            const std::string before = Files::Read(GetSavePath()).value();
            if (anotherSaveLanded) SaveCoins(960);
            WriteLegacyFile(kLegacy, -kAMonth);
            ASSERT_FALSE(
                Files::Write(GetJudgementsPath(),
                             fmt::format(R"({{"Judged":[{{"Legacy":"{}","Converted":true,"SaveBefore":"{}"}}]}})",
                                         digest(kLegacy), digest(before))));
        };
        RunInAnEmptyFolder(anotherSaveLanded ? "another save landed" : "the save is the one before", play,
                           anotherSaveLanded ? 960 : 777);
    }
}

// However many contents come and go, the record of them stays small: the newest are kept, and it is read back.
TEST_F(StuckLegacyFile, TheRecordOfJudgementsStaysWithinItsBound) {
    for (int coins = 1; coins <= 40; ++coins) {
        WriteLegacyFile(fmt::format(R"({{"Coins":{}}})", coins).c_str(), std::chrono::minutes(coins));
        Launch();
        EXPECT_EQ(SaveData::Instance().Coins, coins);
    }
    EXPECT_LE(std::filesystem::file_size(GetJudgementsPath()), kLargestJudgementsFile);
    SaveData::AddCoins(5);
    Launch();
    EXPECT_EQ(SaveData::Instance().Coins, 45);

    // Nor does a record that cannot be read stop the start: it is set aside.
    ASSERT_FALSE(Files::Write(GetJudgementsPath(), "*"));
    Launch();
    EXPECT_EQ(ErrorsLogged("The record of judged legacy save files could not be read (it is damaged), and was set "
                           "aside as "),
              1);
    EXPECT_EQ(SetAside(GetJudgementsPath(), ".damaged"), "*");
}

// Where nothing may be renamed, a save that cannot be read or taken stays as it is for the whole run.
TEST_F(BadFiles, ASaveThatCannotBeSetAsideIsNeverWrittenOver) {
    SaveData::AddCoins(5);
    const std::string good = Files::Read(GetSavePath()).value();
    for (const bool unreadable : {false, true}) {
        SCOPED_TRACE(unreadable ? "unreadable" : "damaged");
        Restart();
        const std::string file = unreadable ? good : good.substr(0, good.size() / 2);
        ASSERT_FALSE(Files::Write(GetSavePath(), file));
        Files::FailSetAsidesOf(GetSavePath());
        if (unreadable) Files::FailReadsOf(GetSavePath());
        LoadWithoutLogs();
        Files::FailReadsOf(std::nullopt);
        EXPECT_EQ(SaveData::Instance().Coins, 100);
        EXPECT_EQ(ErrorsLogged("Deleting current save file"), 0);
        EXPECT_EQ(ErrorsLogged("left where it is, as it could not be set aside: Operation not permitted"), 1);
        EXPECT_EQ(ErrorsLogged(fmt::format("Nothing is saved in this run, so that the save file at {} is not written "
                                           "over.",
                                           GetSavePath().string())),
                  1);

        SaveData::AddCoins(50);
        SaveData::Reset();
        SaveData::AddCoins(50);
        EXPECT_EQ(Files::Read(GetSavePath()), file);
        Files::FailSetAsidesOf(std::nullopt);
    }
}

// The bytes of a save file of the live record, scrambled under this run's key.
std::size_t BytesOfASave() {
    return Wtf8::Encode(EncryptDecryptData(Wtf8::Decode(Json::Write(SaveData::Instance())).value())).size();
}

// Every file that the game keeps. Where one could be neither read nor set aside, as in a folder where nothing may be
// renamed, the launch says once that nothing of its kind is saved in the run, and nothing the run does writes over it.
TEST_F(BadFiles, AFileThatCanBeNeitherReadNorSetAsideIsNeverWrittenOverInTheRun) {
    using namespace TamselGames::Vantorra;
    struct Kind {
        std::filesystem::path file;
        std::string said, unsaid;  // Said once, and what a write that is refused never says.
        std::function<void()> read, write;
    };
    const Kind kinds[] = {
        {GetSavePath(), "Nothing is saved in this run, so that the save file at ", "Failed to write the game save file",
         [&] { LoadWithoutLogs(); },
         [] {
             SaveData::AddCoins(1);
             DeleteProgress();
         }},
        {Files::InDataFolder("Preferences.json"), "No preference is saved in this run, so that the file at ",
         "Could not save the preferences", [] { Preferences::HasKey("Pic"); },
         [] {
             Preferences::SetString("Pic", "photo");
             Preferences::Save();
         }},
        {Files::InDataFolder("Notifications.json"), "No reminder is stored in this run, so that the schedule at ",
         "could not be stored",
         [this] {
             platform::Notifications::RequestPermission(39, false, [](platform::Notifications::Permission) {});
             Step(2);
             Choose("Allow");
         },
         [this] {
             platform::Notifications::Schedule({.id = "notification-default", .intervalSeconds = 60}, [](auto&) {});
             platform::Notifications::CancelAll();
             Step(2);
         }},
        {Files::InDataFolder("ConsentAnswer.txt"), "No consent answer is stored in this run, so that the file at ",
         "could not be stored", [] { PerRun<platform::ConsentStandIn>().TcString(); },
         [this] {
             PerRun<platform::ConsentStandIn>().ForceShow();
             RunFor(0.2);
             Choose("Accept");
         }},
        {Files::InDataFolder("CampaignsData.json"), "No campaign is cached in this run, so that the cache at ",
         "Failed to save campaigns",
         [] {
             VTSettingsHelper::_campaigns() = {{7, "Game 7", "https://store.example/7", "ftp://example/a.mp4"}};
         },
         // Its one write at launch, after the read.
         [] { Object::Create("Vantorra").Add<VT_DoveduRuv>().Initialize(); }},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.file);
        Restart();
        ASSERT_FALSE(Files::Write(kind.file, "kept"));
        Files::FailReadsOf(kind.file);
        Files::FailSetAsidesOf(kind.file);
        kind.read();
        kind.write();
        Files::FailReadsOf(std::nullopt);
        EXPECT_EQ(Files::Read(kind.file), "kept");
        EXPECT_EQ(ErrorsLogged(kind.said + kind.file.string()), 1);
        EXPECT_EQ(ErrorsLogged(kind.unsaid), 0);
        Files::FailSetAsidesOf(std::nullopt);
    }
}

// At each bound of the save file's reader, just inside and just beyond: a record inside is read back at the next
// launch, and one beyond is not written, so that the file keeps the last one inside. The record's shape fixes its
// depth, far inside the reader's bound.
TEST_F(BadFiles, ASaveAtEachBoundOfItsReaderIsReadBackAndNoneBeyondIsWritten) {
    // The record and its thirteen members take 14 values, and each player entry two.
    const std::size_t players = (Json::kMaxValues - 14) / 2;
    struct Bound {
        const char* name;
        std::function<void(bool beyond)> reach;
        std::string refusal;
    };
    const Bound bounds[] = {
        {"values", [&](bool beyond) { SaveData::Instance().PlayersData.resize(players + beyond); },
         fmt::format("More than the {} values that are read", Json::kMaxValues)},
        // As many letters as fit, or one more.
        {"bytes",
         [](bool beyond) {
             std::string& claimTime = SaveData::Instance().DailyRewardClaimTime;
             claimTime.clear();
             const std::size_t around = BytesOfASave();
             claimTime = "a";
             claimTime.assign((kLargestFile - around) / (BytesOfASave() - around) + beyond, 'a');
         },
         "File too large"},
    };
    for (const auto& [name, reach, refusal] : bounds) {
        SCOPED_TRACE(name);
        Restart();
        LoadWithoutLogs();
        SaveData::Reset();
        reach(false);
        SaveProgress();
        const std::string inside = Json::Write(SaveData::Instance()), file = Files::Read(GetSavePath()).value();

        Restart();
        LoadWithoutLogs();
        EXPECT_TRUE(Json::Write(SaveData::Instance()) == inside);
        reach(true);
        SaveProgress();
        EXPECT_EQ(
            ErrorsLogged(fmt::format("Failed to write the game save file: {}. The file keeps what it held.", refusal)),
            1);
        EXPECT_TRUE(Files::Read(GetSavePath()) == file);

        Restart();
        LoadWithoutLogs();
        EXPECT_TRUE(Json::Write(SaveData::Instance()) == inside);
    }
}

// Nor is a legacy file converted into a record that no save file could hold: it is kept.
TEST_F(BadFiles, ALegacyFileThatNoSaveFileCouldHoldIsKept) {
    SaveData::AddCoins(5);
    Restart();
    std::string entries = R"({"Coins":7,"PlayersData":[{})";
    for (int entry = 1; entry < 15'000; ++entry) entries += ",{}";
    entries += "]}";
    ASSERT_FALSE(Files::Write(GetLegacySavePath(), entries));
    LoadWithoutLogs();
    EXPECT_EQ(SaveData::Instance().Coins, 105);
    EXPECT_EQ(ErrorsLogged("Legacy save file could not be read (as a save file: More than the 20000 values that are "
                           "read), so it was not converted and was set aside as "),
              1);
    EXPECT_EQ(SetAside(GetLegacySavePath(), ".damaged"), entries);
}

// At its first launch, a legacy file that an older copy of the game has written after the save wins. Equal times
// are not newer, as a file system with coarse times gives two files written in one second. Either way it goes:
// converted, it is removed; passed over, it is kept under a name of its own.
TEST_F(Save, ALegacyFileWinsWhenItIsNewerOrTheSaveHoldsNoRecord) {
    SaveData::AddCoins(5);
    const std::string good = Files::Read(GetSavePath()).value();
    struct Case {
        std::string save;
        int legacyLater;  // Seconds after the save.
        int coins;
    };
    const Case cases[] = {
        {good, 60, 7}, {good, 0, 105}, {good, -60, 105}, {good.substr(0, good.size() / 2), -60, 7}, {"", -60, 7},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("{} bytes, legacy {} s later", test.save.size(), test.legacyLater));
        Restart();
        for (const auto& entry : std::filesystem::directory_iterator(GetSavePath().parent_path())) {
            std::filesystem::remove_all(entry.path());
        }
        ASSERT_FALSE(Files::Write(GetSavePath(), test.save));
        ASSERT_FALSE(Files::Write(GetLegacySavePath(), R"({"Coins":7})"));
        const auto saved = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
        std::filesystem::last_write_time(GetSavePath(), saved);
        std::filesystem::last_write_time(GetLegacySavePath(), saved + std::chrono::seconds(test.legacyLater));

        GameManager::Instance().InitializeGame();
        EXPECT_EQ(SaveData::Instance().Coins, test.coins);
        EXPECT_EQ(OnDisk().Coins, test.coins);
        EXPECT_FALSE(Files::Exists(GetLegacySavePath()));
        EXPECT_EQ(Files::Read(GetLegacySavePath().string() + ".superseded"),
                  test.coins == 7 ? std::nullopt : std::optional<std::string>(R"({"Coins":7})"));
    }
}

TEST_F(BadFiles, AFolderInThePlaceOfTheSaveIsMovedOutOfTheWay) {
    std::filesystem::create_directories(GetSavePath() / "inside");
    LoadWithoutLogs();
    EXPECT_EQ(ErrorsLogged("Game save file could not be read"), 1);
    EXPECT_TRUE(std::filesystem::is_directory(GetSavePath().string() + ".unreadable/inside"));
    SaveData::AddCoins(1);
    EXPECT_EQ(OnDisk().Coins, 101);
}

TEST_F(Save, BalancesNeitherWrapRoundNorGoIntoDebt) {
    SaveData::RemoveCoins(101);
    EXPECT_EQ(OnDisk().Coins, 100);
    SaveData::AddCoins(INT_MAX);
    SaveData::AddGems(INT_MIN);
    SaveData::AddGems(-1);
    EXPECT_EQ(OnDisk().Coins, INT_MAX);
    EXPECT_EQ(OnDisk().Gems, INT_MIN);

    SaveData::Reset();
    EXPECT_EQ(Json::Write(OnDisk()), Json::Write(SaveData()));
}

TEST_F(Save, CoinsAreShortenedForDisplay) {
    const std::pair<int, const char*> cases[] = {{-5000, "-5000"},      {999, "999"},         {1005, "1.01K"},
                                                 {2000, "2K"},          {2500, "2.5K"},       {2550, "2.55K"},
                                                 {999'999, "1000.00K"}, {1'234'567, "1.23M"}, {1'500'000, "2M"},
                                                 {2'000'000'000, "2B"}, {INT_MAX, "2.15B"}};
    for (const auto& [coins, expected] : cases) {
        SaveData::Instance().Coins = coins;
        std::string text = SaveData::GetCoins();
        std::ranges::replace(text, ',', '.');
        EXPECT_EQ(text, expected);
    }
}

}  // namespace
