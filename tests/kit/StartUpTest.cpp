/*
 * Takes the kit through start-up against a loopback server with scripted replies, and checks what
 * is fetched, retried and logged and when the splash gives way to the main menu. The Settings
 * tests use the settings directly, while the StartUp tests put their project values in place
 * before they call Launch. Log lines and the server's record of requests are the main evidence, so
 * rewording a log message can break a test.
 */
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "kit/LMF_Initializer.h"
#include "kit/screens/EventsManager.h"
#include "kit/screens/LMF_SplashScreen.h"
#include "mediation/VantorraEvents.h"
#include "mediation/services/VTSettings.h"
#include "platform/Endpoints.h"
#include "shared/SharedUtils.h"
#include "tests/kit/KitTest.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/Rubbish.h"

using namespace TamselGames::Shared;
using namespace TamselGames::Vantorra;
using Reply = LoopbackServer::Reply;

namespace {

// The two banner names differ just in case, and the MainMenu entry is disabled and names no
// network, which the lookups by name below rely on. The ad ids share the start "hush" with the
// signature set in the test, so one log search covers all four.
constexpr const char* kProject = R"({
    "ProjectConfig": {"IsShowAdsEnabled": true, "IsLogsEnabled": true},
    "AdPlacements": [{"IsEnabled": true, "PlacementName": "Banner", "PlacementNetwork": 10},
                     {"IsEnabled": true, "PlacementName": "banner", "PlacementNetwork": 1},
                     {"IsEnabled": false, "PlacementName": "MainMenu"}],
    "AdConfigs": [{"Platform": "UDP", "AdIds": {"GASecretKey": "hush1", "GadsmeAPIKey": "hush2", "TenjinSDKKey": "hush3"}}]
})";

using Settings = KitTest;

TEST_F(Settings, AMissingResourceGivesTheDefaults) {
    Resources::Remove(std::string(LMFSettings::kResourcePath));
    GameManager::Instance();
    EXPECT_EQ(SharedUtils::ProjectID(), 0);
    EXPECT_FALSE(SharedUtils::EnableLogs());
    EXPECT_FALSE(VTSettings::IsAdvertisementsEnabled());
    EXPECT_FALSE(LMFSettings::GetProjectInfo());
    EXPECT_EQ(LMFSettings::GetRateUsURL(), "Not Fetched");
    EXPECT_TRUE(FindNamed("FadeSystem") && FindNamed("Vantorra"));
}

TEST_F(Settings, TheShippedOnesAreFitForABuild) {
    Relaunch();
    std::string message;
    EXPECT_TRUE(LMFSettings::ValidateSignature(LMFSettings::GetSignature(), message)) << message;
    EXPECT_EQ(LMFSettings::BuildPrechecks(), std::pair(true, std::string()));

    LMFSettings::Instance().Platform = Platforms::Amazon;
    // Copying the Google settings does not supply Amazon's project version, so the check still
    // stops at Amazon.
    LMFSettings::CopyGoogleSettingstoOthers();
    EXPECT_EQ(LMFSettings::BuildPrechecks().second,
              "Project version is empty. You must enter project version for Amazon in LMF Settings.");
}

class StartUp : public KitTest {
protected:
    // The replies and the address are set before the scene is entered, so they are ready for the
    // first request. Replies are used up in order, one for each request.
    void Launch(std::vector<Reply> replies) {
        server.Script("/lmf/project", std::move(replies));
        platform::Endpoints::Current().UseBackend(server.Address() + "/");
        Enter(Scenes::SplashScreen, [](Object& scene) {
            scene.Add<LMF_SplashScreen>();
            Object::Create("Initializer").Add<LMF_Initializer>();
        });
    }

    int MediationStarts() const { return TimesLogged("Initializing CMP"); }

    LoopbackServer server;
};

TEST_F(StartUp, TheFetchedProjectOverridesTheSettings) {
    LMFSettings& settings = LMFSettings::Instance();
    settings.ProjectID = 7;
    settings.Platform = Platforms::UDP;
    settings.UserSignature = "hush0";
    Launch({Reply::Ok(kProject)});
    ASSERT_TRUE(Eventually([&] { return MediationStarts() == 1; }));

    EXPECT_THAT(server.Requests()[0].target, testing::StartsWith("/lmf/project?pid=7&platform=UDP&version=1."));
    EXPECT_EQ(server.Requests()[0].headers["signature"], "hush0");
    // The two getters are not interchangeable: after the fetch the shared one gives Google, while
    // the mediation one gives the UDP chosen above.
    EXPECT_EQ(SharedUtils::Platform(), Platforms::Google);
    EXPECT_EQ(VTSettings::Platform(), Platforms::UDP);
    EXPECT_TRUE(VTSettings::IsAdvertisementsEnabled());
    EXPECT_EQ(LMFSettings::GetPlacementByName(PlacementNames::Banner)->PlacementNetwork, Networks::AUTO);
    EXPECT_EQ(LMFSettings::GetPlacementByName(PlacementNames::MainMenu)->PlacementNetwork, Networks::LEVELPLAY_PRIMARY);
    EXPECT_TRUE(Logged("No campaigns found for project id: 7 and platform: UDP"));
    EXPECT_TRUE(Logged("[VANTORRA] Project Data: {"));
    EXPECT_FALSE(Logged("hush"));
}

TEST_F(StartUp, AFailedFetchIsRetriedAndTheMediationStartsOnce) {
    const auto failures = [&] { return TimesLogged("Failed to fetch project data from server: "); };
    Launch({Reply::Status(503), Reply::CutShort("{"), Reply::Ok(kProject)});
    ASSERT_TRUE(Eventually([&] { return failures() == 1; }));
    EXPECT_EQ(MediationStarts(), 1);
    // The mediation has started although the first fetch failed, and the next try must not come
    // within 19.9 s. The cut reply then fails as well, so the third request succeeds and ends the
    // retries.
    RunFor(19.9);
    EXPECT_EQ(server.Requests().size(), 1u);

    ASSERT_TRUE(Eventually(LMFSettings::IsAdvertisementsEnabled));
    RunFor(30);
    EXPECT_EQ(server.Requests().size(), 3u);
    EXPECT_EQ(MediationStarts(), 1);

    int completions = 0;
    LMF_Initializer::Instance()->OnInitComplete.Subscribe([&] { ++completions; });
    // The closing of the app-open ad is what raises OnInitComplete here, and it must do so once.
    VantorraEvents::RaiseAdEvent(AdType::AppOpen, AdEventType::AdClosed);
    EXPECT_EQ(completions, 1);
}

// Unlike a 503, a reply that arrives but holds no usable project is not retried, and the mediation
// stays off. The 21 s wait outlasts the 19.9 s in which the test above rules out a retry.
TEST_F(StartUp, AReplyThatHoldsNoProjectEndsTheFetch) {
    std::vector<std::string> replies = UnreadableJson();
    replies.insert(replies.end(), {"{}", R"({"ProjectConfig":{},"AdConfigs":7})"});
    for (const std::string& reply : replies) {
        Restart();
        Launch({Reply::Ok(reply)});
        ASSERT_TRUE(Eventually([&] { return Logged("could not be read"); }));
        RunFor(21);
        EXPECT_EQ(MediationStarts(), 0);
        EXPECT_TRUE(IsIn(Scenes::MainMenu));
    }
    // The server outlives Restart, so its record spans all the launches: one request for each
    // reply.
    EXPECT_EQ(server.Requests().size(), replies.size());
}

TEST_F(StartUp, WithoutAProjectNothingIsFetchedOrReported) {
    LMFSettings::Instance().ProjectID = -1;
    Launch({Reply::Ok(kProject)});
    ASSERT_TRUE(Eventually([&] { return IsIn(Scenes::MainMenu); }));
    EXPECT_TRUE(Logged("Project Id hasn't been assigned. Please sync this project !"));
    EXPECT_TRUE(server.Requests().empty());

    EventsManager::PlayButtonEvent();
    EXPECT_TRUE(Logged("[LUMENFOLD] Instance Not Available !"));
}

TEST_F(StartUp, TheSplashWaitsForNoBackendButForTheAppOpenAd) {
    Launch({Reply::Stalled()});
    ASSERT_TRUE(Eventually([&] { return IsIn(Scenes::MainMenu); }));
    EXPECT_NEAR(Time::RealNow(), 3, 0.1);
    EXPECT_EQ(host->targetFrameRate, 60);
    EXPECT_EQ(Json::Write(OnDisk().PlayersData), R"([{"isUnlocked":true},{"isUnlocked":false},{"isUnlocked":false}])");

    // The splash ends 1.5 s after the signal, on either side of the 3 s it takes without one: 0.5
    // gives 2.0 s and 2.8 gives 4.3 s. The signal thus replaces the default wait and is not capped
    // by it.
    for (const double adClosedAt : {0.5, 2.8}) {
        Restart();
        Launch({Reply::Stalled()});
        RunFor(adClosedAt);
        LMF_Initializer::Instance()->OnInitComplete.Raise();
        ASSERT_TRUE(Eventually([&] { return IsIn(Scenes::MainMenu); }));
        EXPECT_NEAR(Time::RealNow(), adClosedAt + 1.5, 0.1);
    }
}

}  // namespace
