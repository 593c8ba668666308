/*
 * Drives the AdMob and LevelPlay adapters through the common IAdNetwork calls and checks the
 * messages and ad states that result. Start, Request and Show each hand the adapter the same
 * callback, let simulated time run, and give back the messages gathered in between. An adapter has
 * to be started before it can load, and to load before it can show, so most tests walk through
 * that order. The SDKs beneath, reached through AdMob() and LevelPlay(), are told beforehand which
 * call is to fail. One test leaves the adapters out and talks to the two SDKs directly.
 */
#include "mediation/networks/VT_AdMob.h"
#include "mediation/networks/VT_LevelPlay.h"
#include "tests/mediation/MediationTest.h"

using namespace TamselGames::Shared;
using namespace TamselGames::Vantorra;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class Adapters : public MediationTest {
protected:
    Adapters() {
        primary.SetNetwork(Networks::LEVELPLAY_PRIMARY);
        secondary.SetNetwork(Networks::LEVELPLAY_SECONDARY);
    }

    // Each of these waits for the answers, and gives all that have come since the last.
    std::vector<std::string> Start(IAdNetwork& network) {
        network.Initialize(1, keep);
        return Answers();
    }
    std::vector<std::string> Request(IAdNetwork& network, AdType adType) {
        network.RequestAd(adType, keep);
        return Answers();
    }
    std::vector<std::string> Show(IAdNetwork& network, AdType adType) {
        network.ShowAd(adType, keep);
        return Answers();
    }
    std::vector<std::string> Answers() {
        // The answers arrive over later frames, so time has to run before the list is taken. The
        // exchange leaves the list empty, so a message is given back once and cannot turn up in
        // the next batch.
        RunFor(0.2);
        return std::exchange(answers, {});
    }

    VT_AdMob adMob;
    VT_LevelPlay primary, secondary;
    std::vector<std::string> answers;
    // The first parameter is generic because the callbacks for starting, loading and showing share
    // this one object. It holds a pointer to the list, so a copy of it still adds to the fixture's
    // own answers.
    const struct {
        void operator()(auto, const std::string& message) const { list->push_back(message); }
        std::vector<std::string>* list;
    } keep{&answers};
};

TEST_F(Adapters, BothRefuseWhatIsUnsupportedLoadingOrLoaded) {
    for (IAdNetwork* network : std::initializer_list<IAdNetwork*>{&adMob, &primary}) {
        const std::string name(NameOf(network->Network()));
        // The first start passes a null callback, which the adapter has to accept, and Answers
        // lets it finish. The Start that follows is thus the second one and must be refused.
        network->Initialize(0, nullptr);
        Answers();
        EXPECT_THAT(Start(*network), ElementsAre(name + " is already initialized."));
        EXPECT_THAT(Request(*network, AdType::Spotlight),
                    ElementsAre("[" + name + "] - [Spotlight] is not supported by this network."));
        EXPECT_EQ(network->GetAdState(AdType::Spotlight), AdState::Unsupported);
        EXPECT_THAT(Show(*network, AdType::Interstitial),
                    ElementsAre("[" + name + "] Interstitial failed to show because it is in NotLoaded state"));

        // No time passes between this request and the next, so the second finds the first still
        // loading. The only answer in that batch is the refusal, because this request has no
        // callback. By the end of the batch the ad is loaded, and the third request is refused for
        // that reason instead.
        network->RequestAd(AdType::Interstitial, nullptr);
        EXPECT_THAT(Request(*network, AdType::Interstitial), ElementsAre(HasSubstr("load request already in queue.")));
        EXPECT_THAT(Request(*network, AdType::Interstitial), ElementsAre(HasSubstr("already available")));

        network->ShowAd(AdType::Interstitial, nullptr);
        Step();
        CloseAd();
        // Straight after the close the state still reads Showing, and yet a request made at that
        // moment has to be loaded and not refused.
        EXPECT_EQ(network->GetAdState(AdType::Interstitial), AdState::Showing);
        EXPECT_THAT(Request(*network, AdType::Interstitial), ElementsAre(HasSubstr("loaded successfully")));
    }
    // Four initializations were asked for, two on each adapter, but the SDKs count two starts in
    // total: the refused ones never reached an SDK.
    EXPECT_EQ(AdMob().start.calls + LevelPlay().start.calls, 2);
}

TEST_F(Adapters, AFailedShowReleasesTheAd) {
    AdMob().show.failNext = LevelPlay().show.failNext = 1;
    for (IAdNetwork* network : std::initializer_list<IAdNetwork*>{&adMob, &primary}) {
        Start(*network);
        Request(*network, AdType::RewardedVideo);
        EXPECT_THAT(Show(*network, AdType::RewardedVideo),
                    ElementsAre(HasSubstr("failed to show with error [The ad could not be presented.]")));
        // A failed show must not leave the ad in Loaded, or the game would go on offering an ad
        // that cannot be shown.
        EXPECT_EQ(network->GetAdState(AdType::RewardedVideo), AdState::Destroyed);
    }
}

// Two full-screen ads of two networks asked for in one frame: the second network refuses its own, and keeps it.
TEST_F(Adapters, ANetworkKeepsTheAdThatItRefusedToPutOverAnother) {
    std::shared_ptr<platform::SdkAd> interstitial, video, another;
    // AdMob hands its ad to the callback while LevelPlay returns one at once, so interstitial may
    // be null until RunFor has let the load finish.
    platform::AdMobSdk::Current().Load({AdFormat::Interstitial, "unit"}, [&](auto ad, auto) { interstitial = ad; });
    video = platform::LevelPlaySdk::Current().Load({AdFormat::Rewarded, "unit"}, [](auto) {});
    another = platform::LevelPlaySdk::Current().Load({AdFormat::Rewarded, "unit"}, [](auto) {});
    RunFor(0.2);
    std::vector<std::string> failures;
    for (const auto& ad : {video, another}) {
        ad->failedToShow.Subscribe([&](const platform::SdkError& error) { failures.push_back(error.message); });
    }

    interstitial->Show();
    video->Show();
    RunFor(0.2);
    EXPECT_THAT(failures, ElementsAre("Another full-screen ad covers the screen."));
    // The refusal left the video usable: after the first ad is closed, the same object is shown
    // without another load.
    EXPECT_TRUE(video->CanShow());
    CloseAd();
    video->Show();
    ASSERT_TRUE(Appears(AdFormat::Rewarded, 0.2));
    CloseAd();

    // A show that fails for another reason spends the ad.
    LevelPlay().show.failNext = 1;
    another->Show();
    RunFor(0.2);
    EXPECT_THAT(failures, ElementsAre(testing::_, "The ad could not be presented."));
    EXPECT_FALSE(another->CanShow());
}

TEST_F(Adapters, AnAppOpenAdExpiresAfterFourHours) {
    Start(adMob);
    Request(adMob, AdType::AppOpen);
    // 4 * 3600 - 1 is 14399 seconds, the last second at which the ad counts as available. One more
    // second makes 14400, and it has expired.
    host->unixSeconds += 4 * 3600 - 1;
    EXPECT_TRUE(adMob.IsAdAvailable(AdType::AppOpen));
    host->unixSeconds += 1;
    // Expiry does not change the state, which still reads Loaded in the message. IsAdAvailable is
    // what takes the age into account, and the request below replaces the old ad instead of being
    // refused.
    EXPECT_THAT(Show(adMob, AdType::AppOpen),
                ElementsAre("[ADMOB] AppOpen failed to show because it is in Loaded state"));
    Request(adMob, AdType::AppOpen);
    EXPECT_TRUE(adMob.IsAdAvailable(AdType::AppOpen));
}

TEST_F(Adapters, AnAdMobLoadWithNeitherAdNorErrorFails) {
    // One load fails and its explanation is withheld, so the adapter has to recognise the failure
    // from the absence of an ad alone.
    PerRun<platform::AdMobStandIn>().explainsFailures = false;
    AdMob().Load(AdFormat::Interstitial).failNext = 1;
    Start(adMob);
    EXPECT_THAT(
        Request(adMob, AdType::Interstitial),
        ElementsAre(
            "[ADMOB] Failed to load Interstitial with no error message for ad unit [test-admob-android-interstitial]"));
    EXPECT_EQ(adMob.GetAdState(AdType::Interstitial), AdState::Failed);
}

TEST_F(Adapters, AHiddenOverlayReportsNothingAndMustBeReloaded) {
    Start(adMob);
    Request(adMob, AdType::NativeOverlay);
    EXPECT_THAT(Show(adMob, AdType::NativeOverlay), ElementsAre(HasSubstr("shown"), HasSubstr("paid")));
    adMob.HideAd(AdType::NativeOverlay, keep);
    EXPECT_FALSE(IsOnScreen(AdFormat::NativeOverlay) || adMob.IsAdAvailable(AdType::NativeOverlay));
    adMob.DestroyAd(AdType::NativeOverlay, keep);
    // Show already emptied the list, so this batch covers both the hiding and the destroying, and
    // neither may report anything.
    EXPECT_THAT(Answers(), IsEmpty());
}

TEST_F(Adapters, APlatformWithoutIdsFailsCleanly) {
    VTSettings::TestMode() = false;
    VTSettings::Platform() = Platforms::UDP;
    Start(adMob);
    EXPECT_THAT(Request(adMob, AdType::Interstitial), ElementsAre(HasSubstr("Failed to load")));
    EXPECT_EQ(adMob.GetAdState(AdType::Interstitial), AdState::Failed);
    // The two adapters fail at different points: AdMob starts and then fails the load, while
    // LevelPlay fails its initialization without starting the SDK at all.
    EXPECT_THAT(Start(primary), ElementsAre(HasSubstr("Initialization failed")));
    EXPECT_EQ(LevelPlay().start.calls, 0);
}

TEST_F(Adapters, EachLevelPlayAdapterHasItsOwnUnits) {
    VTSettings::TestMode() = false;
    // The app key is shared, the first set of units belongs to the primary adapter and the empty
    // second set to the secondary. The secondary must therefore fail its banner and not borrow the
    // primary's.
    VTSettings::Instance().levelPlayIDs_Google = {"key", {.BannerId = "top"}, {}};
    EXPECT_THAT(Start(primary),
                ElementsAre("[LEVELPLAY_PRIMARY] Initialization successful using app key: key. Priority was set to 1"));
    Start(secondary);
    EXPECT_THAT(Request(secondary, AdType::Banner), ElementsAre(HasSubstr("because ad unit id is empty.")));
    Request(primary, AdType::Banner);
    // The request alone has put the banner on screen, so an explicit show finds nothing left to
    // do.
    EXPECT_THAT(Show(primary, AdType::Banner),
                ElementsAre("[LEVELPLAY_PRIMARY] Banner is already showing. No need to show again."));
}

TEST_F(Adapters, TheTestSuiteOpensOnlyInTestMode) {
    VTSettings::Instance().levelPlayIDs_Google.AppKey = "key";
    VTSettings::TestSuite() = true;
    VTSettings::TestMode() = false;
    Start(primary);
    EXPECT_FALSE(FindNamed("TestSuite"));
    VTSettings::TestMode() = true;
    // The second half uses the other adapter because primary has already been started, and a
    // repeated start is refused.
    Start(secondary);
    EXPECT_TRUE(FindNamed("TestSuite"));
}

}  // namespace
