/*
 * The tests feed hand-made server entries through SetMediationData or SetProjectData and then read
 * the outcome back from the static getters of VTSettings and VT_RemoteConfig. Ids are kept per
 * platform, whereas priority and ad positions come from the running platform's entry alone. Input
 * that is missing or malformed must leave the values already in force untouched.
 */
#include "engine/core/Resources.h"
#include "mediation/services/VTSettingsHelper.h"
#include "mediation/services/VT_RemoteConfig.h"
#include "platform/analytics/GameAnalyticsSdk.h"
#include "tests/mediation/MediationTest.h"

using namespace TamselGames::Shared;
using namespace TamselGames::Vantorra;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Settings : public MediationTest {
protected:
    // The LevelPlay key is padded with whitespace and must come back trimmed, while the Tenjin
    // key's leading space must survive. Most ids repeat the platform's name, so a check can tell
    // which entry a value came from.
    static AdConfig Entry(const std::string& platform, const std::string& priority = "[1]") {
        return {platform, ConfigData{.NetworkPriority = priority, .BannerPosition = 1, .MRECPosition = 0},
                AdIds{.ISKey = " " + platform + "\n",
                      .AdmobAppId = platform,
                      .GAGameKey = platform,
                      .GadsmeAPIKey = platform,
                      .TenjinSDKKey = " key"}};
    }
    static void Apply(std::vector<AdConfig> configs) { VTSettingsHelper::SetMediationData(configs); }
};

TEST_F(Settings, EveryPlatformsIdsAreStoredButOnlyTheRunningOnesLayout) {
    Apply({Entry("Google", R"([2, "ADMOB"])"), Entry("Apple"), Entry("google"), Entry("UDP")});
    const VTSettings& settings = VTSettings::Instance();
    // A priority list may mix numbers and names: 2 gives LEVELPLAY_SECONDARY and "ADMOB" gives
    // ADMOB. The later "google" entry, with its list of [1], must not replace this.
    EXPECT_THAT(settings.networkPriority, ElementsAre(Networks::LEVELPLAY_SECONDARY, Networks::ADMOB));
    EXPECT_EQ(settings.bannerPosition, BannerPositions::TOP);
    EXPECT_EQ(settings.mrecPosition, MRECPositions::TOP);
    EXPECT_EQ(VTSettings::GetLevelPlayIDs()->AppKey, "Google");
    EXPECT_EQ(VTSettings::GetTenjinSDKKey(), " key");
    EXPECT_EQ(settings.levelPlayIDs_Apple.AppKey, "Apple");
    EXPECT_EQ(settings.gadsmeAPIKey, "Apple");
    EXPECT_EQ(platform::GameAnalyticsSdk::Current().settings.platforms.at(1).gameKey, "Apple");
}

TEST_F(Settings, AmazonHasNoAttributionKeyAndUdpOnlyTestIds) {
    Apply({Entry("Google"), Entry("Amazon")});
    // The getters look at Platform() when they are called, so switching it needs no second Apply.
    VTSettings::Platform() = Platforms::Amazon;
    EXPECT_EQ(VTSettings::GetAdMobIds()->AppId, "Amazon");
    EXPECT_FALSE(VTSettings::GetTenjinSDKKey());

    VTSettings::Platform() = Platforms::UDP;
    EXPECT_FALSE(VTSettings::GetLevelPlayIDs());
    EXPECT_FALSE(VTSettings::GetAdMobIds());
    EXPECT_EQ(VTSettings::GetAdMobTestIds()->AppId, "Google");
    EXPECT_THAT(VTSettings::GetLevelPlayTestIds()->AdUnits_Secondary.RewardedId, HasSubstr("test-levelplay-android"));
}

TEST_F(Settings, TextsThatCannotBeReadChangeNothing) {
    Ads();
    Step();
    AdConfig good = Entry("Google");
    good.ConfigData->RemoteConfig = R"({"GameplayAdInterval": 45, "Other": 1})";
    Apply({good});
    // Each text is tried both as priority list and as remote config, which makes 2 * 5 = 10
    // complaints in the log. The values of the good entry, priority 1 and interval 45, must
    // outlast them all.
    const char* const texts[] = {"", "null", "[0,", R"(["NOBODY"])", R"({"GameplayAdInterval": "soon"})"};
    for (const char* text : texts) {
        AdConfig bad = Entry("Google", text);
        bad.ConfigData->RemoteConfig = text;
        bad.ConfigData->MRECPosition = INT_MAX;
        Apply({bad});
    }
    EXPECT_THAT(VTSettings::GetNetworkPriority(), ElementsAre(Networks::LEVELPLAY_PRIMARY));
    EXPECT_EQ(VT_RemoteConfig::InForce().GameplayAdInterval, 45);
    EXPECT_EQ(TimesLogged("could not be read"), 2 * std::ssize(texts));
}

TEST_F(Settings, IncompleteEntriesAreSkipped) {
    const auto reply = Json::Read<Project>(R"({"AdConfigs": [null, {"Platform": "Google", "ConfigData": {}},
                                                             {"Platform": "Google", "AdIds": {"ISKey": "key"}}]})");
    VTSettingsHelper::SetMediationData(reply.value().AdConfigs);
    EXPECT_TRUE(Logged("Config or AdIds is null"));
    EXPECT_TRUE(Logged("Config Data does not exist for platform (Google)"));
    // The last entry does carry a key, but without ConfigData its ids are dropped too.
    EXPECT_EQ(VTSettings::GetLevelPlayIDs()->AppKey, "");
}

TEST_F(Settings, ThePlacementIsTheFirstOfItsNameInAnyCase) {
    EXPECT_FALSE(VTSettings::GetPlacementDataByName(PlacementNames::MainMenu));
    VTSettings::SetProjectData(
        Project{.AdPlacements = {{{true, "", 0}, {true, "MAINMENU", 1}, {true, "MainMenu", 2}}}});
    // Setting no project keeps the earlier one, so the lookup still finds "MAINMENU" with network
    // 1, ahead of the exact spelling with network 2.
    VTSettings::SetProjectData(std::nullopt);
    EXPECT_EQ(VTSettings::GetPlacementDataByName(PlacementNames::MainMenu)->PlacementNetwork, 1);
}

TEST_F(Settings, WithoutTheResourceTheDefaultsHoldAndTuningIsOff) {
    // The resource has to go before Initialize. The server's interval of 45 is then ignored and
    // the default of 30 stays in force.
    Resources::Remove(std::string(VTSettings::kResourcePath));
    Tuning().RemoteConfig = R"({"GameplayAdInterval": 45})";
    Initialize();
    EXPECT_TRUE(Appears(AdFormat::AppOpen));
    EXPECT_FALSE(VT_RemoteConfig::Instance());
    EXPECT_EQ(VT_RemoteConfig::InForce().GameplayAdInterval, 30);
}

}  // namespace
