/*
 * Drives the mediation demo scene through its buttons and checks the ad views, log lines and web
 * requests that follow. The fixture launches the scene before each test body, and Start gets it
 * past initialization and the first full-screen ad, which the buttons for showing ads depend on.
 * Tests of the start itself call Choose directly, after setting up a local server or a scripted
 * consent failure, because these must be in place before Initialize is tapped.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "mediation/demo/VT_Demo.h"
#include "platform/Endpoints.h"
#include "platform/consent/ConsentStandIn.h"
#include "tests/scenes/PlayTest.h"
#include "tests/support/LoopbackServer.h"

using TamselGames::Vantorra::VT_Demo;
using Reply = LoopbackServer::Reply;

namespace {

class MediationDemo : public PlayTest {
protected:
    explicit MediationDemo(HeadlessHost::Options hostOptions = {}) : PlayTest(std::move(hostOptions)) {
        Launch("MediationDemo");
    }

    // Waits until the button can be used, so a button that stays disabled fails the test here.
    // Loads get two seconds to finish, other actions one: "Banner Load" runs for 2, "Banner Show"
    // for 1.
    void Choose(std::string_view name) {
        Await(name, [&] { return IsUsable(name); });
        player.Tap(name);
        RunFor(name.ends_with("Load") ? 2 : 1);
    }

    void Start() {
        Choose("Initialize");
        Choose("CloseAd");
        RunFor(2);
    }

    // False for an object that does not exist. One that does must carry a Button.
    static bool IsUsable(std::string_view name) {
        return FindNamed(name) && FindNamed(name)->Get<Button>()->interactable;
    }
    // The named object must exist and carry a Label, as neither is checked.
    static std::string TextOf(std::string_view name) { return FindNamed(name)->Get<Label>()->Text(); }
};

TEST_F(MediationDemo, TheButtonsOfEachViewShowHideAndDestroyIt) {
    EXPECT_FALSE(IsUsable("Banner Hide") || IsUsable("Privacy"));
    Start();
    EXPECT_FALSE(IsUsable("Initialize"));
    EXPECT_THAT(TextOf("RequestDuration"), testing::MatchesRegex(R"(0\.[0-9][0-9]s)"));

    // The rows build on each other: each button must flip its view from the state that the earlier
    // rows left. The first expects the banner already up after the start. Both networks' rectangle
    // buttons act on a single view, so AdMob can hide what LevelPlay showed. Loading a destroyed
    // banner shows it without a separate Show.
    const struct {
        const char *button, *view;
        bool shown;
    } steps[] = {
        {"Banner Hide", "TestAd Banner", false},
        {"Banner Show", "TestAd Banner", true},
        {"LevelPlay Rectangle Show", "TestAd MediumRectangle", true},
        {"AdMob Rectangle Hide", "TestAd MediumRectangle", false},
        {"AdMob Rectangle Show", "TestAd MediumRectangle", true},
        {"LevelPlay Rectangle Hide", "TestAd MediumRectangle", false},
        {"LevelPlay Rectangle Show", "TestAd MediumRectangle", true},
        {"Spotlight Show", "Spotlight", true},
        {"Spotlight Hide", "Spotlight", false},
        {"Native Show", "TestAd NativeOverlay", true},
        {"Native Hide", "TestAd NativeOverlay", false},
        {"LevelPlay Rectangle Destroy", "TestAd MediumRectangle", false},
        {"Banner Destroy", "TestAd Banner", false},
        {"Banner Load", "TestAd Banner", true},
        {"Privacy", "ConsentForm", true},
        {"Accept", "ConsentForm", false},
    };
    for (const auto& [button, view, shown] : steps) {
        // Checking the opposite state first makes sure that the button caused the change.
        EXPECT_NE(bool(FindNamed(view)), shown) << "before " << button;
        Choose(button);
        EXPECT_EQ(bool(FindNamed(view)), shown) << "after " << button;
    }
}

TEST_F(MediationDemo, AnOverlayCanBeDestroyedFromAboveItAndLoadedAgain) {
    Start();
    Choose("Native Show");
    // The button has to remain within reach while the overlay is on screen.
    Choose("Native Destroy");
    EXPECT_FALSE(FindNamed("TestAd NativeOverlay"));
    Choose("Native Load");
    Choose("Native Show");
    EXPECT_TRUE(FindNamed("TestAd NativeOverlay"));
}

TEST_F(MediationDemo, EachNetworkShowsItsInterstitialAndAWatchedVideoPays) {
    Start();
    for (const char* button : {"LevelPlay Interstitial Show", "AdMob Interstitial Show"}) {
        Choose(button);
        Choose("CloseAd");
    }
    EXPECT_TRUE(Logged("Showing Interstitial using LEVELPLAY_PRIMARY for placement MainMenu."));
    EXPECT_TRUE(Logged("Showing Interstitial using ADMOB for placement LevelSelection."));

    // The first video is closed as soon as its close control can be used, and pays nothing. The
    // second runs 2.5 seconds longer before it is closed, and pays.
    Choose("LevelPlay Rewarded Show");
    Choose("CloseAd");
    EXPECT_FALSE(FindNamed("RewardPanel"));
    Choose("LevelPlay Rewarded Show");
    RunFor(2.5);
    Choose("CloseAd");
    EXPECT_THAT(TextOf("RewardAmount"), testing::MatchesRegex("You got [0-9]+ coins for watching the ad."));
}

TEST_F(MediationDemo, NoSecretIsLoggedAndTheSignatureStaysWithItsHost) {
    // The first server redirects to the second, which stands for another host: the signature
    // header may reach the first only.
    LoopbackServer backend, elsewhere;
    backend.Script("/lmf/project", {Reply::RedirectTo(elsewhere.Address() + "/moved")});
    elsewhere.Script("/moved",
                     {Reply::Ok(R"({"AdConfigs": [{"Platform": "Google", "ConfigData": {"NetworkPriority": "[1]"},
        "AdIds": {"ISKey": "open", "GASecretKey": "hush1", "GadsmeAPIKey": "hush2", "TenjinSDKKey": "hush3"}}]})")});
    platform::Endpoints::Current().UseBackend(backend.Address());
    VT_Demo& demo = *FindComponent<VT_Demo>();
    // The signature and the three keys in the reply share the prefix "hush", so one search of the
    // log at the end covers all four. The version holds spaces and an ampersand to show that it is
    // escaped in the query.
    demo.Signature = "hush4";
    demo.Version = "1 & 2";
    Choose("Initialize");
    // An assertion that stops the test, since the requests read below exist only once the fetch
    // has gone through.
    ASSERT_TRUE(Eventually([&] { return Logged("Initialization successful using"); }));

    EXPECT_EQ(backend.Requests().at(0).target, "/lmf/project?pid=1000&platform=Google&version=1%20%26%202");
    EXPECT_EQ(backend.Requests().at(0).headers.at("signature"), "hush4");
    EXPECT_FALSE(elsewhere.Requests().at(0).headers.contains("signature"));
    // The harmless key does appear in the log, which shows that the reply is logged at all and
    // gives the next check its meaning.
    EXPECT_TRUE(Logged(R"("ISKey":"open")"));
    EXPECT_FALSE(Logged("hush"));
}

TEST_F(MediationDemo, AfterAFailedFetchTheMediationStartsWithoutData) {
    // One reply fails by its status. The other is valid JSON with a number where the list of
    // configurations belongs, so it fails only when it is read. Both must end in the same way.
    for (const Reply& reply : {Reply::Status(500), Reply::Ok(R"({"AdConfigs": 7})")}) {
        Launch("MediationDemo");
        LoopbackServer backend;
        backend.Script("/lmf/project", {reply});
        platform::Endpoints::Current().UseBackend(backend.Address());
        Choose("Initialize");
        EXPECT_TRUE(Eventually([&] { return Logged("No data present on server."); }));
        EXPECT_TRUE(Logged("Failed to load project data: "));
        EXPECT_FALSE(FindNamed("Loader"));
    }
}

TEST_F(MediationDemo, AFailedStartNeverLeavesTheLoaderUp) {
    // Only the first consent load fails. The second round can tap Initialize only if the button
    // has become usable again, so the loop also checks that a failed start can be repeated.
    PerRun<platform::ConsentStandIn>().load.failNext = 1;
    for (int attempt = 0; attempt < 2; ++attempt) {
        Choose("Initialize");
        EXPECT_FALSE(FindNamed("Loader"));
    }
}

class UprightMediationDemo : public MediationDemo {
protected:
    // A screen taller than it is wide selects the portrait templates. The other host options keep
    // their defaults.
    UprightMediationDemo() : MediationDemo({.screenSize = {540, 960}}) {}
};

TEST_F(UprightMediationDemo, ShowsThePortraitTemplates) {
    Choose("Initialize");
    // The loader is looked for before the ad is closed, while the start is still under way.
    EXPECT_TRUE(FindNamed("Loader (Portrait)(Clone)"));
    Choose("CloseAd");
    Choose("Spotlight Show");
    EXPECT_TRUE(FindNamed("SpotlightAd (Portrait)(Clone)"));
    Choose("Spotlight Hide");
    EXPECT_FALSE(FindNamed("Spotlight"));
}

}  // namespace
