/*
 * Drives the facade through whole ad lives over the scripted networks: choosing a network,
 * showing, closing, failing, retrying and sharing the screen. A test usually sets tuning,
 * placements and scripts, calls StartEverything, asks for ads, and then compares the outcomes in
 * `heard` and their real times with what it expects. Scripts can fail or delay loads and shows,
 * which brings out the back-off and the clashes between ads. The later tests run through tables of
 * cases and restart for each, so that no delay or loaded ad carries over.
 */
#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/io/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/video/VideoPlayer.h"
#include "mediation/crosspromo/VT_DoveduRuv.h"
#include "mediation/crosspromo/VT_SpotlightAd.h"
#include "platform/SystemUi.h"
#include "platform/ads/FullScreenAd.h"
#include "tests/mediation/MediationTest.h"
#include "tests/support/TestVideo.h"

using namespace TamselGames::Shared;
using namespace TamselGames::Vantorra;
using testing::ElementsAre;
using testing::IsEmpty;
using enum AdEventType;

namespace {

class Serving : public MediationTest {
protected:
    // Shows and closes an interstitial, and tells which network served it.
    std::string InterstitialAt(PlacementNames placement) {
        // Callers rely on this too: after a call, `heard` holds only what has happened since this
        // show was asked for.
        heard.clear();
        Ads().ShowAd(AdType::Interstitial, placement);
        // Just past the half second that an interstitial waits, so a "none" costs the caller 0.6
        // seconds of its own timing.
        if (!Appears(AdFormat::Interstitial, 0.6)) return "none";
        const std::string message = HeardOf(AdType::Interstitial, AdShown).at(0).message;
        CloseAd();
        // The message starts with the network in brackets. In "[ADMOB] ..." the closing bracket is
        // at 6, so five characters are taken from position 1: "ADMOB".
        return message.substr(1, message.find(']') - 1);
    }

    // The seconds from each failed load to the next.
    std::vector<long> RetryGaps(AdType adType) const {
        // Seven failures give six gaps. Rounding to whole seconds absorbs the short time that each
        // load itself takes.
        std::vector<long> gaps;
        const std::vector<Heard> failures = HeardOf(adType, AdFailedToLoad);
        for (std::size_t i = 1; i < failures.size(); ++i)
            gaps.push_back(std::lround(failures[i].at - failures[i - 1].at));
        return gaps;
    }

    // The seconds after that moment at which a network's loads of a format came to an end, well or not.
    std::vector<double> LoadsSince(AdType adType, Networks network, double since) const {
        // With its brackets the name tells apart networks that serve the same format, which the ad
        // type alone cannot do.
        const std::string name = fmt::format("[{}]", NameOf(network));
        std::vector<double> loads;
        for (const Heard& one : heard) {
            const bool isLoad = one.eventType == AdLoaded || one.eventType == AdFailedToLoad;
            if (isLoad && one.adType == adType && one.message.starts_with(name) && one.at > since)
                loads.push_back(one.at - since);
        }
        return loads;
    }

    static Rect FrameOf(std::string_view name) {
        // The named ad must be on screen, since neither lookup is checked.
        return FindNamed(name)->FindChild("AdFrame")->Get<RectTransform>()->ScreenRect();
    }
};

TEST_F(Serving, AutoFollowsTheStoredPriorityAndFailsOverBeyondIt) {
    // As the expected order below shows, 2 stands for LEVELPLAY_SECONDARY, 0 for ADMOB and 1 for
    // LEVELPLAY_PRIMARY.
    Tuning().NetworkPriority = "[2, 0, 1]";
    StartEverything();
    // Without automatic requests a shown ad is not replaced, so each show uses up one network and
    // the fourth finds nothing.
    VTSettings::Instance().AutoRequestAds = false;
    // Takes the 1 off the list after the start. LEVELPLAY_PRIMARY then has an ad loaded but no
    // place in the order, and only the fail-over can reach it.
    VTSettings::Instance().networkPriority.pop_back();
    for (const char* expected : {"LEVELPLAY_SECONDARY", "ADMOB", "LEVELPLAY_PRIMARY", "none"}) {
        EXPECT_EQ(InterstitialAt(PlacementNames::MainMenu), expected);
    }
    EXPECT_EQ(TimesLogged("[Fail-over] Showing Interstitial on [LEVELPLAY_PRIMARY] because no network"), 1);
    EXPECT_TRUE(Logged("No Interstitial are loaded or available."));
}

TEST_F(Serving, APlacementsOwnNetworkHasNoStandByAndReloadsAfterThreeSeconds) {
    Placement(PlacementNames::LevelFailed).PlacementNetwork = int(Networks::LEVELPLAY_PRIMARY);
    StartEverything();
    EXPECT_EQ(InterstitialAt(PlacementNames::LevelFailed), "LEVELPLAY_PRIMARY");
    // The other networks still have interstitials, but a placement with a network of its own does
    // not turn to them.
    EXPECT_EQ(InterstitialAt(PlacementNames::LevelFailed), "none");
    EXPECT_EQ(HeardOf(AdType::Interstitial, AdFailedToShow).at(0).message,
              "No available Interstitial to show for placement LevelFailed and network LEVELPLAY_PRIMARY");
    // The failed attempt above took 0.6 seconds, so this ends about 2.8 seconds after the close,
    // short of the three. The next 0.6 go past them.
    RunFor(2.2);
    EXPECT_THAT(HeardOf(AdType::Interstitial, AdLoaded), IsEmpty());
    RunFor(0.6);
    EXPECT_EQ(InterstitialAt(PlacementNames::LevelFailed), "LEVELPLAY_PRIMARY");
}

TEST_F(Serving, AnInterstitialWaitsHalfARealSecondAndHoldsTheGameStill) {
    StartEverything();
    // At this pace half a second of game time would take 50 real seconds, so an ad that comes
    // within 0.6 shows that the wait is in real time.
    Time::SetScale(0.01f);
    Ads().ShowAd(AdType::Interstitial, PlacementNames::PauseScreen);
    EXPECT_FALSE(Appears(AdFormat::Interstitial, 0.45));
    ASSERT_TRUE(Appears(AdFormat::Interstitial, 0.15));
    EXPECT_TRUE(Application::IsSuspended());

    // The tap gives AdClicked and Escape gives AdClosed, the last two outcomes below.
    Tap(*FindNamed("TestAd Interstitial")->FindChild("AdAction"));
    Press(Key::Escape);
    Step();
    EXPECT_THAT(OutcomesOf(AdType::Interstitial), ElementsAre(AdShown, AdPaid, AdClicked, AdClosed));
    EXPECT_FALSE(Application::IsSuspended());
    EXPECT_EQ(Time::Scale(), 0.01f);
}

TEST_F(Serving, ARewardIsPaidAfterThreeSecondsAndNotForClosingEarlier) {
    VTSettings::Instance().RewardedInterstitial = true;
    // RevivePlayer stays on AUTO, whose list starts with ADMOB, so the first two cases cover a
    // video from each network.
    Placement(PlacementNames::FreeCoins).PlacementNetwork = int(Networks::LEVELPLAY_PRIMARY);
    StartEverything();
    const std::tuple<AdType, AdFormat, PlacementNames> cases[] = {
        {AdType::RewardedVideo, AdFormat::Rewarded, PlacementNames::RevivePlayer},
        {AdType::RewardedVideo, AdFormat::Rewarded, PlacementNames::FreeCoins},
        {AdType::RewardedInterstitial, AdFormat::RewardedInterstitial, PlacementNames::RevivePlayer},
    };
    for (const auto& [adType, format, placement] : cases) {
        // One time on either side of the three seconds. Both must end in exactly one AdClosed.
        for (const double watched : {2.8, 7.0}) {
            heard.clear();
            Ads().ShowAd(adType, placement);
            // Unlike an interstitial, these formats come without the half-second wait.
            ASSERT_TRUE(Appears(format, 0.1));
            RunFor(watched);
            CloseAd();
            // Outlasts the three seconds after which a closed ad is requested again, so the next
            // round finds one loaded.
            RunFor(4);
            EXPECT_EQ(HeardOf(adType, AdRewarded).size(), watched > 3 ? 1u : 0u);
            EXPECT_EQ(HeardOf(adType, AdClosed).size(), 1u);
        }
    }
}

TEST_F(Serving, AFailingLoadBacksOffToOnceAMinuteUntilItSucceeds) {
    Tuning().NetworkPriority = "[1]";
    // Seven failures leave six gaps, and the eighth call succeeds. The delay doubles from 5 to 40
    // and then stays at 60 instead of 80.
    LevelPlay().Load(AdFormat::Rewarded).failNext = 7;
    Initialize();
    Time::SetScale(0.01f);
    // The delays after the seven failures add up to 255 seconds, so the successful eighth load
    // falls well within this time. With the game at a hundredth of its pace, the delays can only
    // be real seconds.
    RunFor(330);
    EXPECT_THAT(RetryGaps(AdType::RewardedVideo), ElementsAre(5, 10, 20, 40, 60, 60));
    EXPECT_THAT(HeardOf(AdType::RewardedVideo, AdFailedToLoad).at(0).message,
                testing::EndsWith("No fill (509). It will be requested again after 5 seconds."));
    EXPECT_EQ(LevelPlay().Load(AdFormat::Rewarded).calls, 8);
    EXPECT_TRUE(Ads().IsAdAvailable(AdType::RewardedVideo));
}

TEST_F(Serving, AfterACloseTheBackOffStartsFromSixSeconds) {
    StartEverything();
    AdMob().Load(AdFormat::Interstitial).failureRate = 1;
    InterstitialAt(PlacementNames::MainMenu);
    // The first request comes three seconds after the close, and the gaps add up to 150, so the
    // sixth failure falls near 153. A seventh would need another 60.
    RunFor(160);
    EXPECT_THAT(RetryGaps(AdType::Interstitial), ElementsAre(6, 12, 24, 48, 60));
}

TEST_F(Serving, ARequestForWhatIsAlreadyThereIsNotRetried) {
    StartEverything();
    Ads().RequestAd(AdType::Interstitial, PlacementNames::MainMenu);
    // Long enough for a retry to show itself, had one been scheduled: the first would come after
    // five seconds.
    RunFor(20);
    EXPECT_EQ(TimesLogged("[ADMOB] - [Interstitial] already available"), 1);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Serving, RefusalsAreOnlyLoggedAndSpareTheRewardedVideo) {
    // Both are switched off before the start, so the banner does not come up by itself either.
    Placement(PlacementNames::MainMenu).IsEnabled = Placement(PlacementNames::Banner).IsEnabled = false;
    // The lookup goes by name, so under the new one the facade no longer finds LevelFailed.
    Placement(PlacementNames::LevelFailed).PlacementName = "Gone";
    EXPECT_FALSE(Ads().IsAdAvailable(AdType::Interstitial));
    EXPECT_TRUE(Logged("No ad networks are initialized or available."));
    StartEverything();
    EXPECT_FALSE(IsOnScreen(AdFormat::Banner));

    const auto expectRefusal = [&](PlacementNames placement, std::string_view warning) {
        EXPECT_EQ(InterstitialAt(placement), "none");
        EXPECT_TRUE(Logged(warning)) << warning;
        // A refusal raises no event at all, unlike a placement whose network has nothing to show,
        // which raises AdFailedToShow.
        EXPECT_THAT(heard, IsEmpty());
    };
    expectRefusal(PlacementNames::MainMenu, "Placement [MainMenu] is disabled.");
    expectRefusal(PlacementNames::LevelFailed, "Placement [LevelFailed] has not been added to the project.");
    VTSettings::SetAdvertisementsSwitch([] { return false; });
    expectRefusal(PlacementNames::PauseScreen, "Ads are not enabled for this project.");

    Ads().ShowSpotlightAd();
    EXPECT_TRUE(Logged("Spotlight ad not shown. Ads are disabled."));
    // The switch is still off here, and the rewarded video comes all the same.
    Ads().ShowAd(AdType::RewardedVideo, PlacementNames::PauseScreen);
    EXPECT_TRUE(Appears(AdFormat::Rewarded));
}

TEST_F(Serving, ABannerIsHiddenAndShownWithoutANewLoadUntilItIsDestroyed) {
    StartEverything();
    Ads().HideAd(AdType::Banner);
    EXPECT_FALSE(IsOnScreen(AdFormat::Banner));
    Ads().ShowAd(AdType::Banner, PlacementNames::MainMenu);
    EXPECT_TRUE(Appears(AdFormat::Banner));
    Ads().DestroyAd(AdType::Banner);
    Ads().ShowAd(AdType::Banner, PlacementNames::MainMenu);
    // Showing does not load a destroyed banner again. The single load counted below served the
    // start and the show after the hide.
    EXPECT_FALSE(Appears(AdFormat::Banner));
    EXPECT_THAT(OutcomesOf(AdType::Banner), ElementsAre(AdHidden, AdShown, AdDestroyed));
    EXPECT_EQ(LevelPlay().Load(AdFormat::Banner).calls, 1);
}

TEST_F(Serving, ViewsStandWhereTheServerSays) {
    Tuning().MRECPosition = 3;
    StartEverything();
    Ads().ShowAd(AdType::MediumRectangle, PlacementNames::MediumRectangle);
    Ads().ShowAd(AdType::NativeOverlay, PlacementNames::PauseScreen);
    // A show is not drawn in the frame that asks for it, so the frames can only be measured a
    // little later.
    RunFor(0.1);
    // The banner is centred at 640, half of the 1280 that the overlay's right edge reaches. The
    // rectangle keeps 16 clear of that edge.
    EXPECT_EQ(FrameOf("TestAd Banner").Center(), Vec2(640, 29));
    EXPECT_EQ(FrameOf("TestAd MediumRectangle").max, Vec2(1264, 704));
    EXPECT_EQ(FrameOf("TestAd NativeOverlay").max, Vec2(1280, 360));
}

TEST_F(Serving, ASceneChangeHidesTheRectangleAndResetsTheTimeScale) {
    StartEverything();
    Ads().ShowAd(AdType::MediumRectangle, PlacementNames::MediumRectangle);
    ASSERT_TRUE(Appears(AdFormat::MediumRectangle));
    // Set on purpose to something other than 1, so that the check below can tell a reset from a
    // scale that was never touched.
    Time::SetScale(0.01f);
    LoadAnotherScene();
    EXPECT_FALSE(IsOnScreen(AdFormat::MediumRectangle));
    EXPECT_TRUE(IsOnScreen(AdFormat::Banner));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Serving, ComingBackBringsAnAppOpenAdOverTheLoaderAndInPlaceOfTheBanner) {
    StartEverything();
    // The second visit shows that the cover, the pace and the banner were fully given back, and
    // that another ad was loaded in the four seconds after the close.
    for (int visit = 0; visit < 2; ++visit) {
        heard.clear();
        LeaveAndReturn();
        ASSERT_TRUE(Appears(AdFormat::AppOpen));
        EXPECT_TRUE(FindNamed("Cover"));
        EXPECT_EQ(Time::Scale(), 0.0001f);
        EXPECT_FALSE(IsOnScreen(AdFormat::Banner));

        CloseAd();
        RunFor(4);
        EXPECT_FALSE(FindNamed("Cover"));
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_THAT(OutcomesOf(AdType::Banner), ElementsAre(AdHidden, AdShown));
    }
}

TEST_F(Serving, TheLoaderHoldsTheGameStillAndThenGivesBackTheScaleLastSet) {
    StartEverything();
    // The loader covers from the moment the ad is reported shown, before the ad itself comes.
    AdMob().show.latency = 1;
    // The first number is set before the leaving, the second, if there is one, under the cover.
    // With 0.01 and then 1 the game goes on at 1; with 0.01 alone it goes back to 0.01.
    const std::pair<float, std::optional<float>> cases[] = {{0.01f, {}}, {0.01f, 1.f}, {1.f, 0.01f}, {1.f, {}}};
    for (const auto& [before, under] : cases) {
        SCOPED_TRACE(fmt::format("{} and {}", before, under.value_or(-1)));
        Time::SetScale(before);
        LeaveAndReturn();
        ASSERT_TRUE(Eventually([] { return bool(FindNamed("Cover")); }, 0.5));
        if (under) Time::SetScale(*under);
        // A scale set under the cover is kept for later and not applied, so the game stays held.
        EXPECT_EQ(Time::Scale(), 0.0001f);
        ASSERT_TRUE(Appears(AdFormat::AppOpen));
        CloseAd();
        RunFor(4);
        EXPECT_EQ(Time::Scale(), under.value_or(before));
    }
}

// A show waits for the end of its frame and for the next.
TEST_F(Serving, AHideWinsOverEveryShowOfItsFormatAskedBeforeIt) {
    StartEverything();
    const std::tuple<AdType, AdFormat, PlacementNames> formats[] = {
        {AdType::Banner, AdFormat::Banner, PlacementNames::Banner},
        {AdType::MediumRectangle, AdFormat::MediumRectangle, PlacementNames::MediumRectangle},
    };
    for (const auto& [adType, format, placement] : formats) {
        // The banner is already up after the start, so both formats begin the rounds hidden.
        Ads().HideAd(adType);
        // Zero hides in the same frame as the show, 1 and 2 fall around the moment it takes
        // effect, and 20 hides a view that is already up.
        for (const int frames : {0, 1, 2, 20}) {
            SCOPED_TRACE(fmt::format("{} hidden {} frames after the show", NameOf(adType), frames));
            Ads().ShowAd(adType, placement);
            // Asked twice, so that a hide which cancelled only the latest waiting show would let
            // the other through.
            Ads().ShowAd(adType, placement);
            Step(frames);
            Ads().HideAd(adType);
            // Gives a show that outlived the hide time to appear.
            RunFor(1);
            EXPECT_FALSE(IsOnScreen(format));
        }
        // It comes again when it is asked for after the hide.
        Ads().ShowAd(adType, placement);
        EXPECT_TRUE(Appears(format, 1)) << NameOf(adType);
    }
}

TEST_F(Serving, ABannerThatLoadsWhileItIsToStayHiddenIsNeverDrawn) {
    // The two seconds keep the load running while the hide is asked for and the app-open ad is
    // closed.
    LevelPlay().Load(AdFormat::Banner).latency = 2;
    Initialize();
    Ads().HideAd(AdType::Banner);
    ASSERT_TRUE(Appears(AdFormat::AppOpen));
    CloseAd();
    bool seen = false;
    ASSERT_TRUE(Eventually(
        [&] {
            // Looks at every poll, not just at the end, so a banner drawn for a moment is caught
            // as well.
            seen = seen || IsOnScreen(AdFormat::Banner);
            return !HeardOf(AdType::Banner, AdLoaded).empty();
        },
        10));
    RunFor(1);
    EXPECT_FALSE(seen || IsOnScreen(AdFormat::Banner));
    // The hide kept the loaded banner off the screen but did not throw it away.
    Ads().ShowAd(AdType::Banner, PlacementNames::Banner);
    EXPECT_TRUE(Appears(AdFormat::Banner, 1));
}

TEST_F(Serving, NoAppOpenAdComesWithinTwoGameSecondsOfAnInterstitial) {
    StartEverything();
    InterstitialAt(PlacementNames::MainMenu);
    Time::SetScale(0.5f);
    // At half pace this is 1.75 game seconds, still within the two. The second that the failed
    // wait below takes adds another 0.5, which makes 2.25, and the next return brings the ad.
    RunFor(3.5);
    LeaveAndReturn();
    EXPECT_FALSE(Appears(AdFormat::AppOpen, 1));
    LeaveAndReturn();
    EXPECT_TRUE(Appears(AdFormat::AppOpen, 1));
}

// One ad that a placement of its own sends to one network.
struct Ask {
    std::string_view name;
    AdType adType;
    AdFormat format;
    PlacementNames placement;
    Networks network;
};

constexpr Ask kAdMobInterstitial{"AdMob's interstitial", AdType::Interstitial, AdFormat::Interstitial,
                                 PlacementNames::MainMenu, Networks::ADMOB};
constexpr Ask kLevelPlayInterstitial{"LevelPlay's interstitial", AdType::Interstitial, AdFormat::Interstitial,
                                     PlacementNames::LevelFailed, Networks::LEVELPLAY_PRIMARY};
constexpr Ask kAdMobVideo{"AdMob's rewarded video", AdType::RewardedVideo, AdFormat::Rewarded,
                          PlacementNames::RevivePlayer, Networks::ADMOB};
constexpr Ask kLevelPlayVideo{"LevelPlay's rewarded video", AdType::RewardedVideo, AdFormat::Rewarded,
                              PlacementNames::FreeCoins, Networks::LEVELPLAY_SECONDARY};
constexpr Ask kAppOpen{"the app-open ad", AdType::AppOpen, AdFormat::AppOpen, PlacementNames::AppOpen, Networks::ADMOB};
// Shares RevivePlayer with kAdMobVideo. That works because both want ADMOB: a placement holds one
// network, so a test that sets up several asks must not give one placement two.
constexpr Ask kAdMobRewardedInterstitial{"AdMob's rewarded interstitial", AdType::RewardedInterstitial,
                                         AdFormat::RewardedInterstitial, PlacementNames::RevivePlayer, Networks::ADMOB};

struct AtOnce {
    Ask first, second;
    // Of the two: an interstitial waits half a second before it is shown, the others do not.
    bool firstComes;
};

int FullScreenAdsShowing() {
    int showing = 0;
    // The predicate always returns false, so the search never stops at a match and passes over
    // every object, counting on the way.
    FindObject([&](const Object& object) {
        showing += object.IsActive() && object.Get<platform::FullScreenAd>();
        return false;
    });
    return showing;
}

// Whichever comes first, the other's network refuses to put its ad over it, or the facade drops a show whose moment
// has passed under it. Neither comes after the other has closed.
TEST_F(Serving, OfFullScreenAdsAskedForAtOnceOneComesAndTheOtherFailsToShow) {
    const AtOnce pairs[] = {
        {kAdMobInterstitial, kLevelPlayInterstitial, true},
        {kLevelPlayInterstitial, kAdMobInterstitial, true},
        {kLevelPlayVideo, kAdMobVideo, true},
        {kAdMobInterstitial, kLevelPlayVideo, false},
        {kAppOpen, kLevelPlayVideo, true},
        {kLevelPlayVideo, kAppOpen, true},
        {kAppOpen, kLevelPlayInterstitial, true},
    };
    for (const auto& [first, second, firstComes] : pairs) {
        SCOPED_TRACE(fmt::format("{}, then {}", first.name, second.name));
        Restart();
        // Goes between Restart, which builds a new project, and StartEverything, which hands it
        // over.
        for (const Ask& ask : {first, second}) Placement(ask.placement).PlacementNetwork = int(ask.network);
        StartEverything();
        const Ask& shown = firstComes ? first : second;
        const Ask& refused = firstComes ? second : first;
        // Both shows are asked for with no step between them, so they fall in the same frame.
        for (const Ask& ask : {first, second}) Ads().ShowAd(ask.adType, ask.placement);
        int most = 0;
        const auto watch = [&] {
            // Keeps the highest count over all polls, so that two ads up together for a single
            // poll would still be noticed.
            most = std::max(most, FullScreenAdsShowing());
            return IsOnScreen(shown.format);
        };
        ASSERT_TRUE(Eventually(watch, 1));
        // Longer than the half second an interstitial waits, so one asked for at the start has had
        // its turn under the other ad before the last look.
        RunFor(1);
        watch();
        CloseAd();
        // No ad may follow the one just closed, so the refused show was dropped and not put off.
        EXPECT_FALSE(Eventually([] { return FullScreenAdsShowing() > 0; }, 4));

        EXPECT_EQ(most, 1);
        EXPECT_EQ(HeardOf(shown.adType, AdShown).size(), 1u);
        EXPECT_THAT(HeardOf(refused.adType, AdFailedToShow),
                    ElementsAre(testing::Field(&Heard::message,
                                               testing::AnyOf(testing::HasSubstr("Another full-screen ad covers the"),
                                                              testing::HasSubstr("another full-screen ad came on")))));
        EXPECT_FALSE(Application::IsSuspended());
        EXPECT_EQ(Time::Scale(), 1);
    }
}

// Whatever made it fail, the network has another ad some seconds later: one request, as after a close when it was
// refused only because another ad was on screen, else backed off as a failed load's retry is. A refused ad says nothing
// more of itself.
TEST_F(Serving, AFullScreenAdThatFailedToShowIsReplacedByItsNetwork) {
    constexpr Ask kPrimaryVideo{"LevelPlay's first rewarded video", AdType::RewardedVideo, AdFormat::Rewarded,
                                PlacementNames::PauseScreen, Networks::LEVELPLAY_PRIMARY};
    // Each with a rival of another network that, asked for in the same frame just before it, comes first.
    const std::pair<Ask, Ask> asks[] = {
        {kAdMobInterstitial, kLevelPlayInterstitial},
        {kLevelPlayInterstitial, kAdMobInterstitial},
        {kAdMobVideo, kLevelPlayVideo},
        {kLevelPlayVideo, kAdMobVideo},
        {kPrimaryVideo, kAdMobVideo},
        {kAdMobRewardedInterstitial, kLevelPlayVideo},
        {kAppOpen, kLevelPlayVideo},
    };
    const struct {
        std::string_view name;
        std::function<void(const Ask&)> prepare;
        // Set when the rival is to be asked for first. The failure is then not the network's own,
        // and the replacement comes after 3 seconds instead of 5.
        bool underTheRival = false;
        // Real seconds from the failure to the request.
        double replacedAfter = 5;
    } causes[] = {
        {"refused under its rival", [](const Ask&) {}, true, 3},
        {"failed by its network",
         [](const Ask& ask) { (ask.network == Networks::ADMOB ? AdMob() : LevelPlay()).show.failNext = 1; }},
        {"hidden, and so not ready", [](const Ask& ask) { Ads().HideAd(ask.adType); }},
        {"expired", [this](const Ask&) { host->unixSeconds += 4 * 3600; }},
    };
    for (const auto& [ask, rival] : asks) {
        for (const auto& cause : causes) {
            // The four hours are tried only on the app-open ad.
            if (cause.name == "expired" && ask.adType != AdType::AppOpen) continue;
            SCOPED_TRACE(fmt::format("{}, {}", ask.name, cause.name));
            // A new run for each cause, since a failure leaves a longer delay behind that would
            // shift the next cause's times.
            Restart();
            VTSettings::Instance().RewardedInterstitial = true;
            for (const Ask& each : {ask, rival}) Placement(each.placement).PlacementNetwork = int(each.network);
            StartEverything();

            cause.prepare(ask);
            if (cause.underTheRival) Ads().ShowAd(rival.adType, rival.placement);
            Ads().ShowAd(ask.adType, ask.placement);
            ASSERT_TRUE(Eventually([&] { return !HeardOf(ask.adType, AdFailedToShow).empty(); }, 2));
            // The time of the event itself, not of the poll that noticed it, since the delays are
            // measured from here.
            const double failedAt = HeardOf(ask.adType, AdFailedToShow).at(0).at;
            if (cause.underTheRival) CloseAd();
            // Covers the longest expected replacement, seven seconds, with room for a second
            // request to show up and break the single-element match below.
            RunFor(15);

            EXPECT_FALSE(IsOnScreen(ask.format));
            const std::string network(NameOf(ask.network));
            for (const AdEventType outcome : {AdShown, AdRewarded, AdClosed}) {
                // An app-open ad is reported shown as it is asked to show.
                if (outcome == AdShown && ask.adType == AdType::AppOpen) continue;
                // The rival may be of the same ad type, as with the two rewarded videos, so only
                // messages that start with this ad's network count against it.
                for (const Heard& one : HeardOf(ask.adType, outcome))
                    EXPECT_FALSE(one.message.starts_with("[" + network + "]")) << one.message;
            }
            const std::vector<double> loads = LoadsSince(ask.adType, ask.network, failedAt);
            // The event marks the end of a load, not the request. The two seconds of slack cover
            // the load itself: 3 to 5 for an ad refused under its rival, 5 to 7 for the others.
            EXPECT_THAT(loads, ElementsAre(testing::AllOf(testing::Gt(cause.replacedAfter),
                                                          testing::Lt(cause.replacedAfter + 2))));

            Ads().ShowAd(ask.adType, ask.placement);
            // Adds a failure and goes on, so the other combinations still run. CloseAd must be
            // skipped here because it needs an ad on screen.
            if (!Appears(ask.format, 1)) {
                ADD_FAILURE() << "Nothing came.";
                continue;
            }
            EXPECT_THAT(HeardOf(ask.adType, AdShown).back().message, testing::StartsWith("[" + network + "]"));
            CloseAd();
        }
    }
}

// A game that asks for its ad whenever one is ready meets a network whose every show fails.
TEST_F(Serving, ShowsThatKeepFailingAreReplacedLessAndLessOften) {
    Placement(PlacementNames::LevelFailed).PlacementNetwork = int(Networks::LEVELPLAY_PRIMARY);
    StartEverything();
    LevelPlay().show.failureRate = 1;
    for (int second = 0; second < 200; ++second) {
        // Asks only when an ad is loaded, so each failure here is a show that the network failed
        // and not a placement with nothing to show.
        if (Ads().IsAdReady(AdType::Interstitial, PlacementNames::LevelFailed))
            Ads().ShowAd(AdType::Interstitial, PlacementNames::LevelFailed);
        RunFor(1);
    }
    std::vector<long> gaps;
    const std::vector<Heard> failures = HeardOf(AdType::Interstitial, AdFailedToShow);
    for (const Heard& failure : failures) {
        // The first load after a failure is its replacement. The sixth failure's would come 60
        // seconds later, after the loop has ended, which is why six failures leave five gaps.
        const std::vector<double> loads = LoadsSince(AdType::Interstitial, Networks::LEVELPLAY_PRIMARY, failure.at);
        if (!loads.empty()) gaps.push_back(std::lround(loads[0]));
    }
    EXPECT_THAT(gaps, ElementsAre(5, 10, 20, 40, 60));
    EXPECT_EQ(failures.size(), 6u);
}

// A network that refused to put its video over another's has lost nothing by it, however often that happens: it is
// asked for the next as after a close, and its back-off stays where it was.
TEST_F(Serving, ANetworkThatRefusesAShowUnderAnotherAdIsAskedAgainAtTheFirstDelay) {
    for (const Ask& ask : {kLevelPlayVideo, kAdMobVideo}) Placement(ask.placement).PlacementNetwork = int(ask.network);
    StartEverything();
    const auto refusals = [this] {
        std::vector<Heard> mine = HeardOf(AdType::RewardedVideo, AdFailedToShow);
        // The rival's outcomes are of the same ad type, so the network at the start of the message
        // has to tell them apart.
        std::erase_if(mine, [](const Heard& one) { return !one.message.starts_with("[ADMOB]"); });
        return mine;
    };
    std::vector<long> gaps;
    for (int clash = 1; clash <= 4; ++clash) {
        SCOPED_TRACE(clash);
        // The first asked for comes first.
        Ads().ShowAd(kLevelPlayVideo.adType, kLevelPlayVideo.placement);
        Ads().ShowAd(kAdMobVideo.adType, kAdMobVideo.placement);
        // `heard` is not cleared between the clashes, so the number of refusals has to keep up
        // with the round.
        ASSERT_TRUE(Eventually([&] { return refusals().size() == std::size_t(clash); }, 2));
        const double refusedAt = refusals().back().at;
        CloseAd();
        // Both networks load again within this time, so the next clash finds a video on either
        // side.
        RunFor(8);
        const std::vector<double> loads = LoadsSince(AdType::RewardedVideo, Networks::ADMOB, refusedAt);
        // A missing load becomes -1, which fails the check below, instead of reading from an empty
        // list.
        gaps.push_back(loads.empty() ? -1 : std::lround(loads[0]));
    }
    // Had the refusals counted as failures, the gaps would grow from round to round.
    EXPECT_THAT(gaps, testing::Each(3));
    // A failure of its own backs off from where the clashes left it.
    AdMob().show.failNext = 1;
    // Leaves the coming failure as the first and only refusal in the list.
    heard.clear();
    Ads().ShowAd(kAdMobVideo.adType, kAdMobVideo.placement);
    ASSERT_TRUE(Eventually([&] { return !refusals().empty(); }, 2));
    RunFor(10);
    const std::vector<double> loads = LoadsSince(AdType::RewardedVideo, Networks::ADMOB, refusals()[0].at);
    ASSERT_FALSE(loads.empty());
    // Twice the 3 seconds at which the clashes left the delay, as in the back-off after a close.
    EXPECT_EQ(std::lround(loads[0]), 6);
}

// However a full-screen ad of either network ends, what its cover took comes back at once: the banner, the game's pace
// and the screen. It stays so in the next scene.
TEST_F(Serving, WhatAFullScreenAdsCoverTookComesBackHoweverTheAdEnds) {
    const Ask asks[] = {kAppOpen,    kAdMobInterstitial, kLevelPlayInterstitial,
                        kAdMobVideo, kLevelPlayVideo,    kAdMobRewardedInterstitial};
    const auto networkOf = [](const Ask& ask) -> platform::NetworkScript& {
        // Both LEVELPLAY networks run on one script, so whatever is not ADMOB goes to it.
        return ask.network == Networks::ADMOB ? AdMob() : LevelPlay();
    };
    const struct {
        std::string_view name;
        std::function<void(const Ask&)> play;
    } ends[] = {
        {"closed",
         [this](const Ask& ask) {
             Ads().ShowAd(ask.adType, ask.placement);
             // A failed assertion leaves only this lambda, and the checks after `play` still run.
             ASSERT_TRUE(Appears(ask.format, 1));
             CloseAd();
         }},
        {"failed by its network",
         [&](const Ask& ask) {
             networkOf(ask).show.failNext = 1;
             Ads().ShowAd(ask.adType, ask.placement);
             ASSERT_TRUE(Eventually([&] { return !HeardOf(ask.adType, AdFailedToShow).empty(); }, 2));
         }},
        {"refused under another",
         [this](const Ask& ask) {
             // Taken from the other network, so an ad is never set against itself: for kAdMobVideo
             // the rival is kLevelPlayVideo.
             const Ask& rival = ask.network == Networks::ADMOB ? kLevelPlayVideo : kAdMobVideo;
             Ads().ShowAd(rival.adType, rival.placement);
             Ads().ShowAd(ask.adType, ask.placement);
             ASSERT_TRUE(Appears(rival.format, 1));
             // An interstitial asked for above needs half a second to reach its turn, which must
             // pass while the rival is still up.
             RunFor(1);
             CloseAd();
         }},
        {"expired",
         [this](const Ask& ask) {
             host->unixSeconds += 4 * 3600;
             Ads().ShowAd(ask.adType, ask.placement);
             RunFor(1);
             // The ad may come or not. The test asks only that nothing of its cover stays behind.
             if (IsOnScreen(ask.format)) CloseAd();
         }},
        {"hidden as it comes",
         [&](const Ask& ask) {
             networkOf(ask).show.latency = 0.5;
             Ads().ShowAd(ask.adType, ask.placement);
             // The hide is to fall between the show and the ad. An interstitial waits 0.5 seconds
             // first, so 0.7 is 0.2 into its latency, where the other formats are after 0.2.
             RunFor(ask.adType == AdType::Interstitial ? 0.7 : 0.2);
             Ads().HideAd(ask.adType);
             if (Appears(ask.format, 1)) CloseAd();
         }},
    };
    for (const Ask& ask : asks) {
        for (const auto& end : ends) {
            if (end.name == "expired" && ask.adType != AdType::AppOpen) continue;
            SCOPED_TRACE(fmt::format("{}, {}", ask.name, end.name));
            Restart();
            VTSettings::Instance().RewardedInterstitial = true;
            // The two videos are set up as well, because the case of a refusal under another ad
            // uses one of them as the rival.
            for (const Ask& each : {ask, kAdMobVideo, kLevelPlayVideo})
                Placement(each.placement).PlacementNetwork = int(each.network);
            StartEverything();
            // Without a banner at the outset, the checks below could not tell that it came back.
            ASSERT_TRUE(IsOnScreen(AdFormat::Banner));

            end.play(ask);
            RunFor(0.5);
            EXPECT_FALSE(FindNamed("Cover"));
            EXPECT_EQ(Time::Scale(), 1);
            EXPECT_FALSE(Application::IsSuspended());
            EXPECT_TRUE(IsOnScreen(AdFormat::Banner));
            LoadAnotherScene();
            RunFor(1);
            EXPECT_TRUE(IsOnScreen(AdFormat::Banner));
        }
    }
}

// Two panels that want the rectangle and one that keeps the banner away come and go in every order: each view shows
// exactly while the claims that stand want it so.
TEST_F(Serving, ASharedViewFollowsEveryClaimThatStandsInWhateverOrder) {
    // One run serves all the orders, since each order ends with its three claims released and so
    // leaves the views as it found them.
    StartEverything();
    const std::pair<AdType, bool> wishes[] = {
        {AdType::MediumRectangle, true}, {AdType::MediumRectangle, true}, {AdType::Banner, false}};
    // Each claims at its first turn and releases at its second.
    std::vector<int> turns = {0, 0, 1, 1, 2, 2};
    // Starts from the sorted list, so next_permutation goes through all 90 distinct orders, 720 /
    // (2 * 2 * 2), and ends when it wraps around.
    do {
        std::optional<Vantorra::ViewClaim> claims[std::size(wishes)];
        for (std::size_t turn = 0; turn < turns.size(); ++turn) {
            SCOPED_TRACE(fmt::format("{}, turn {}", fmt::join(turns, " "), turn + 1));
            std::optional<Vantorra::ViewClaim>& claim = claims[turns[turn]];
            if (claim) {
                // The exchange empties the slot, so the checks below no longer count this claim as
                // standing.
                Ads().ReleaseView(*std::exchange(claim, std::nullopt));
            } else {
                claim = Ads().ClaimView(wishes[turns[turn]].first, wishes[turns[turn]].second);
            }
            RunFor(0.1);
            // In the order 0 1 0 1 the rectangle is still up after the third turn, because the
            // second panel's claim stands, and goes only with the fourth.
            EXPECT_EQ(IsOnScreen(AdFormat::MediumRectangle), claims[0] || claims[1]);
            EXPECT_EQ(IsOnScreen(AdFormat::Banner), !claims[2]);
        }
    } while (std::ranges::next_permutation(turns).found);
}

// The app-open ad's cover keeps the banner away too: a panel that had kept it away and goes under the ad lets it come
// back only once the ad has gone.
TEST_F(Serving, ABannerThatAPanelHadKeptAwayComesBackOnlyAfterTheAppOpenAd) {
    StartEverything();
    const Vantorra::ViewClaim panel = Ads().ClaimView(AdType::Banner, false);
    // Leaves a second between the cover and the ad, in which the panel's claim is released.
    AdMob().show.latency = 1;
    LeaveAndReturn();
    ASSERT_TRUE(Eventually([] { return bool(FindNamed("Cover")); }, 0.5));
    Ads().ReleaseView(panel);
    ASSERT_TRUE(Appears(AdFormat::AppOpen, 1.5));
    // With the panel's claim gone, only the app-open ad's own cover can still be holding the
    // banner back.
    EXPECT_FALSE(IsOnScreen(AdFormat::Banner));
    CloseAd();
    EXPECT_TRUE(Appears(AdFormat::Banner, 0.5));
}

// A dialog of the platform comes over a full-screen ad, and neither a finger nor a key reaches the ad through it.
TEST_F(Serving, APressLandsOnlyOnWhatIsOnTop) {
    StartEverything();
    Ads().ShowAd(AdType::Interstitial, PlacementNames::MainMenu);
    ASSERT_TRUE(Appears(AdFormat::Interstitial, 1));
    platform::SystemUi::Show({.name = "Alert", .title = "Over the ad", .choices = {{"Ok"}}});
    Step();
    // The buttons can still be found under the dialog, so the taps go to their places on the
    // screen, where the dialog lies on top.
    for (const char* under : {"CloseAd", "AdAction"}) Tap(*FindNamed(under));
    Press(Key::Escape);
    Press(Key::Enter);
    EXPECT_THAT(OutcomesOf(AdType::Interstitial), ElementsAre(AdShown, AdPaid));

    Tap(*FindNamed("Ok"));
    Step();
    EXPECT_FALSE(FindNamed("Alert"));
    EXPECT_TRUE(IsOnScreen(AdFormat::Interstitial));
    // The same key now closes the ad, which shows that it was the dialog that had stopped it
    // before.
    Press(Key::Escape);
    Step();
    EXPECT_THAT(OutcomesOf(AdType::Interstitial), ElementsAre(AdShown, AdPaid, AdClosed));
}

// The spotlight stands in a corner of the game's own screen, and a full-screen ad may come over it. Put under one, it
// would neither be seen nor play: it waits for the next request.
TEST_F(Serving, TheSpotlightIsNotPutUnderAFullScreenAd) {
    project.CampaignsData = {{{7, "Game 7", "https://store.example/7", "http://127.0.0.1:1/a.mp4"}}};
    // The folder carries the campaign's id and the file the name at the end of its video's
    // address. Both must match the line above, and the video has to be there before the start.
    ASSERT_FALSE(Files::Write(dataFolder.Path() / "doveduruv" / "7" / "a.mp4", TestVideo(8)));
    // Registered before the start, for the view that the spotlight is built from. It gives the
    // player a texture to draw on and the view its label and button.
    Resources::RegisterTemplate(VT_DoveduRuv::TemplatePath(Orientation::Landscape), [](Object& root) {
        root.Add<VideoPlayer>().target = std::make_shared<Texture>(Bitmap(1, 1));
        VT_SpotlightAd& view = root.Add<VT_SpotlightAd>();
        view.gameTitleText = root.AddChild("Title").Add<Label>();
        view.playButton = root.AddChild("Play").Add<Button>();
    });
    StartEverything();
    ASSERT_TRUE(
        Eventually([] { return FindComponent<VT_DoveduRuv>() && FindComponent<VT_DoveduRuv>()->IsSpotlightReady(); }));

    Ads().ShowAd(AdType::Interstitial, PlacementNames::MainMenu);
    ASSERT_TRUE(Appears(AdFormat::Interstitial, 1));
    Ads().ShowSpotlightAd();
    RunFor(1);
    // The request made under the ad is dropped and leaves no AdShown behind. The next one, after
    // the close, shows the spotlight at once.
    EXPECT_THAT(HeardOf(AdType::Spotlight, AdShown), IsEmpty());
    CloseAd();
    Ads().ShowSpotlightAd();
    EXPECT_EQ(HeardOf(AdType::Spotlight, AdShown).size(), 1u);

    // The first network's replacement is not due for three seconds, but on AUTO another network
    // can serve this one.
    Ads().ShowAd(AdType::Interstitial, PlacementNames::MainMenu);
    EXPECT_TRUE(Appears(AdFormat::Interstitial, 1));
}

TEST_F(Serving, ErraticNetworksNeverLeaveTheGameStuck) {
    // Counts with the fixture's own option, which is thus set before each Restart. A failure
    // prints the seed that brings it about.
    for (options.seed = 1; options.seed <= 4; ++options.seed) {
        Restart();
        // Comes after Restart and before Initialize, so the very first loads are already erratic.
        AdMob().MakeErratic(0.3f, 2);
        LevelPlay().MakeErratic(0.3f, 2);
        Initialize();
        Rng whim(options.seed);
        for (int turn = 0; turn < 300; ++turn) {
            const auto adType = AdType(whim.Range(0, 7));
            const std::function<void()> deeds[] = {
                [&] { Ads().ShowAd(adType, PlacementNames::MainMenu); },
                [&] { Ads().RequestAd(adType, PlacementNames::MainMenu); },
                [&] { Ads().HideAd(adType); },
                [&] { whim.Value() < 0.2f ? Ads().DestroyAd(adType) : LeaveAndReturn(); },
                [&] { Press(Key::Escape); },
            };
            whim.Pick(deeds)();
            RunFor(whim.Range(0.f, 1.f));
        }
        // Twenty seconds of Escape close whatever ad is still up or on its way. A game that stays
        // suspended or slowed after that counts as stuck.
        for (int turn = 0; turn < 20; ++turn) {
            RunFor(1);
            Press(Key::Escape);
        }
        EXPECT_FALSE(Application::IsSuspended()) << options.seed;
        EXPECT_EQ(Time::Scale(), 1) << options.seed;
    }
}

}  // namespace
