#include <functional>
#include <limits>
#include <random>

#include "engine/core/Resources.h"
#include "engine/io/Base64.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "engine/io/Png.h"
#include "engine/io/Preferences.h"
#include "game/ui/ScreenshotTaker.h"
#include "kit/GameManager.h"
#include "kit/LMFSettings.h"
#include "kit/save/LMF_SaveSystem.h"
#include "kit/save/SaveData.h"
#include "mediation/crosspromo/VT_DoveduRuv.h"
#include "mediation/services/VTSettingsHelper.h"
#include "tests/support/RunTest.h"

using namespace TamselGames::Shared;
using namespace TamselGames::Vantorra;

namespace {

// Each file of the data folder, written by the game at the largest that it ever writes it, and read at the next launch.
class DataFiles : public RunTest {
protected:
    // With a scrambler key that takes every character of the record's text to three bytes, as the key of many a
    // project does.
    void Launch() {
        Relaunch();
        Resources::RegisterJsonText(std::string(LMFSettings::kResourcePath), R"({"EnableLogs":true})");
        LMFSettings::Instance().ProjectID = kWidestKeyProject;
        GameManager::Instance();
        ASSERT_GE(LMF_SaveSystem::GetIntegerValue() & 0xFFFF, 0x800);
    }

    std::vector<std::string> SetAside() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder.Path())) {
            const std::string name = entry.path().filename();
            if (name.find(".unreadable") != name.npos || name.find(".damaged") != name.npos) names.push_back(name);
        }
        return names;
    }

    static constexpr int kWidestKeyProject = 1207;
};

SaveData WithPlayers(std::size_t count) {
    SaveData record;
    record.Coins = record.Gems = record.Level = std::numeric_limits<int>::min();
    record.PlayersData.resize(count);
    return record;
}

// As many as the reader of a save file takes.
std::size_t MostPlayers() {
    std::size_t fits = 0, fails = LMF_SaveSystem::kLargestRecordText;
    while (fails - fits > 1) {
        const std::size_t count = (fits + fails) / 2;
        (Json::Read<SaveData>(Json::Write(WithPlayers(count))) ? fits : fails) = count;
    }
    return fits;
}

// The most player entries, and a text that fills the rest of the file.
SaveData LargestRecord() {
    SaveData record = WithPlayers(MostPlayers());
    const std::size_t units = Json::Write(record).size();
    record.DailyRewardClaimTime.assign(LMF_SaveSystem::kLargestFile / 3 - units, 'a');
    return record;
}

// The shortest player entries, each of which a save file writes seven times as long, and a text that fills the rest.
std::string LargestLegacyFile() {
    std::string file = R"({"Coins":777,"PlayersData":[{})";
    for (std::size_t entry = 1, most = MostPlayers(); entry < most; ++entry) file += ",{}";
    file += R"(],"DailyRewardClaimTime":")";
    return file + std::string(LMF_SaveSystem::kLargestLegacyFile - file.size() - 2, 'a') + "\"}";
}

// As many campaigns as a reply's reader takes, with texts as long as the reply's bound leaves room for.
std::vector<CampaignData> Campaigns(std::string_view name) {
    constexpr int kCount = 3'000;
    const std::string padding(Http::kLargestBody / kCount / 3 - 60, 'x');
    std::vector<CampaignData> campaigns;
    for (int id = 0; id < kCount; ++id) {
        campaigns.push_back({id, fmt::format("{} {} {}", name, id, padding),
                             fmt::format("https://store.example/app/{}?from={}", id, padding),
                             fmt::format("https://videos.example/spotlight/{}.mp4?from={}", id, padding)});
    }
    return campaigns;
}

void StartCrossPromotion(std::vector<CampaignData> served) {
    VTSettingsHelper::_campaigns() = std::move(served);
    Object::Create("Vantorra").Add<VT_DoveduRuv>().Initialize();
}

// Noise, which no compression makes smaller.
std::string LargestPhoto() {
    Bitmap photo(ScreenshotTaker::resolutionWidth, ScreenshotTaker::resolutionHeight);
    std::mt19937 random(7);
    for (std::uint8_t& byte : photo.bytes) byte = static_cast<std::uint8_t>(random());
    return Base64::Encode(Png::Encode(photo));
}

TEST_F(DataFiles, EachFileThatTheGameWritesAtItsLargestIsReadBack) {
    struct File {
        const char* name;
        std::function<void()> write;
        std::function<void()> expectReadBack;
    };
    const File files[] = {
        {"the save",
         [] {
             SaveData::Instance() = LargestRecord();
             LMF_SaveSystem::SaveProgress();
         },
         [] { EXPECT_EQ(Json::Write(SaveData::Instance()), Json::Write(LargestRecord())); }},
        {"the conversion of a legacy file",
         [] {
             ASSERT_FALSE(Files::Write(LMF_SaveSystem::GetLegacySavePath(), LargestLegacyFile()));
             SaveData::Instance();
         },
         [] {
             EXPECT_EQ(SaveData::Instance().Coins, 777);
             EXPECT_EQ(SaveData::Instance().PlayersData.size(), MostPlayers());
         }},
        {"the campaign cache of the largest reply", [] { StartCrossPromotion(Campaigns("Game")); },
         [] {
             StartCrossPromotion(Campaigns("Renamed"));
             const auto cached = Json::Read<VT_DoveduRuv::CampaignDataList>(
                 Files::Read(Files::InDataFolder("CampaignsData.json")).value());
             ASSERT_TRUE(cached);
             // A cached campaign keeps its name, so these come from the cache.
             EXPECT_EQ(cached->CampaignData.back().ProjectName.substr(0, 5), "Game ");
         }},
        {"the preferences with the largest photo",
         [] {
             Preferences::SetString("Pic", LargestPhoto());
             ASSERT_TRUE(Preferences::Save());
         },
         [] { EXPECT_EQ(Preferences::GetString("Pic"), LargestPhoto()); }},
    };
    for (const File& file : files) {
        SCOPED_TRACE(file.name);
        std::filesystem::remove_all(dataFolder.Path());
        std::filesystem::create_directories(dataFolder.Path());
        Launch();
        file.write();
        EXPECT_FALSE(Logged("Failed"));
        Launch();
        file.expectReadBack();
        EXPECT_FALSE(Logged("could not be read") || Logged("cannot be read")) << file.name;
        EXPECT_EQ(SetAside(), std::vector<std::string>());
    }
}

}  // namespace
