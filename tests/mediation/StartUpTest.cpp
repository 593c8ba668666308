/*
 * These tests follow mediation from the consent step to the start of the ad networks. Each one
 * scripts failures, priorities or consent first, calls Initialize, lets simulated time pass and
 * then checks the ordered list of starts, the ad events heard and the log. In the usual chain
 * AdMob starts alone and loads an app open ad, and the other networks follow once that ad has
 * closed, failed to load or come too late.
 */
#include "engine/core/Time.h"
#include "engine/io/Preferences.h"
#include "platform/consent/ConsentStandIn.h"
#include "tests/mediation/MediationTest.h"

using namespace TamselGames::Shared;
using namespace TamselGames::Vantorra;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using StartUp = MediationTest;

// The matcher checks order as well as content, so AdMob has to come first.
const auto kAllStarted = ElementsAre("ADMOB started", "LEVELPLAY_PRIMARY started", "LEVELPLAY_SECONDARY started");

platform::ConsentStandIn& Consent() { return PerRun<platform::ConsentStandIn>(); }

TEST_F(StartUp, AdMobGoesFirstAndTheOthersWaitForItsAppOpenAdToClose) {
    // AdMob is moved to the front wherever it stands in the list, the repeated 1 causes no second
    // start, and a network without a factory is logged and passed over.
    Tuning().NetworkPriority = "[1, 0, 10, 2, 1]";
    Initialize();
    Initialize();
    ASSERT_TRUE(Appears(AdFormat::AppOpen));
    RunFor(10);
    EXPECT_THAT(starts, ElementsAre("ADMOB started"));
    EXPECT_TRUE(Ads().IsVTAvailable() && Ads()._gadsme);
    EXPECT_EQ(TimesLogged("Initializing CMP"), 1);
    EXPECT_TRUE(Logged("No factory defined for network AUTO"));

    CloseAd();
    RunFor(2);
    EXPECT_THAT(starts, kAllStarted);
    // Each of the three networks loads one interstitial. The banner differs: AdMob's refusal is
    // heard as one failure, and a single LevelPlay request then fills the place.
    EXPECT_EQ(HeardOf(AdType::Interstitial, AdEventType::AdLoaded).size(), 3u);
    EXPECT_EQ(LevelPlay().Load(AdFormat::Banner).calls, 1);
    EXPECT_TRUE(IsOnScreen(AdFormat::Banner));
    ASSERT_EQ(HeardOf(AdType::Banner, AdEventType::AdFailedToLoad).size(), 1u);
    EXPECT_TRUE(Logged("AdType Banner is not supported by ADMOB."));
}

TEST_F(StartUp, AnAppOpenAdThatLoadsAfterTheSplashIsNotShown) {
    Initialize();
    Step();
    LoadAnotherScene();
    EXPECT_FALSE(Appears(AdFormat::AppOpen));
    EXPECT_TRUE(Logged("Unable to show App Open ad because splash scene passed."));
    EXPECT_THAT(starts, kAllStarted);
}

TEST_F(StartUp, OnlyTheFirstFailedAppOpenLoadStartsTheOthers) {
    // Two loads fail and the third succeeds. The first failure releases the other networks, so
    // neither the second failure nor the late success may start them again or bring up the ad.
    AdMob().Load(AdFormat::AppOpen).failNext = 2;
    Initialize();
    EXPECT_FALSE(Appears(AdFormat::AppOpen, 30));
    EXPECT_EQ(HeardOf(AdType::AppOpen, AdEventType::AdLoaded).size(), 1u);
    EXPECT_THAT(starts, kAllStarted);
    EXPECT_EQ(TimesLogged(" Ad networks"), 1);
}

TEST_F(StartUp, OnlyAdMobRunsWhenTheAppOpenAdIsRefusedOrFailsToShow) {
    const std::function<void()> causes[] = {
        [] { VTSettings::SetAdvertisementsSwitch([] { return false; }); },
        [&] { Placement(PlacementNames::AppOpen).IsEnabled = false; },
        [] { AdMob().show.failNext = 1; },
    };
    // The cause is set after Restart so that it acts on the run under test. The scale of 1 and the
    // absent cover show that a refused or failed ad leaves the game neither paused nor hidden.
    for (const auto& cause : causes) {
        Restart();
        cause();
        Initialize();
        RunFor(40);
        EXPECT_THAT(starts, ElementsAre("ADMOB started"));
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_FALSE(FindNamed("Cover"));
    }
}

TEST_F(StartUp, WithoutAdMobTheOthersStartAtOnce) {
    Tuning().NetworkPriority = "[2, 1]";
    Initialize();
    RunFor(1);
    // Without AdMob there is no app open ad to wait for, and the order of the list is kept.
    EXPECT_THAT(starts, ElementsAre("LEVELPLAY_SECONDARY started", "LEVELPLAY_PRIMARY started"));
}

TEST_F(StartUp, AdMobGetsASecondTryWithTheOthers) {
    AdMob().start.failNext = 1;
    Initialize();
    RunFor(70);
    EXPECT_THAT(starts, ElementsAre("ADMOB failed", "ADMOB started", "LEVELPLAY_PRIMARY started",
                                    "LEVELPLAY_SECONDARY started"));
    // The failed first try must not lead to a second interstitial request.
    EXPECT_EQ(AdMob().Load(AdFormat::Interstitial).calls, 1);
}

TEST_F(StartUp, FailedNetworksAreRetriedEveryThirtySecondsAndGetNoFirstRequests) {
    Tuning().NetworkPriority = "[1, 2]";
    LevelPlay().start.failureRate = 1;
    Initialize();
    RunFor(29);
    EXPECT_THAT(starts, ElementsAre("LEVELPLAY_PRIMARY failed", "LEVELPLAY_SECONDARY failed"));
    // At 29 seconds each network has failed once; at 59 the retry has brought the count to 4. The
    // failure rate is cleared before the next retry, so only successes follow.
    RunFor(30);
    EXPECT_EQ(starts.size(), 4u);

    starts.clear();
    LevelPlay().start.failureRate = 0;
    RunFor(70);
    EXPECT_THAT(starts, ElementsAre("LEVELPLAY_PRIMARY started", "LEVELPLAY_SECONDARY started"));
    // Networks that start on a retry request nothing by themselves, but a request made by hand
    // still works.
    EXPECT_THAT(heard, IsEmpty());

    Ads().RequestAd(AdType::Banner, PlacementNames::Banner);
    EXPECT_TRUE(Appears(AdFormat::Banner));
}

TEST_F(StartUp, WithoutAutomaticRequestsOnlyTheAppOpenAdLoads) {
    VTSettings::Instance().AutoRequestAds = false;
    StartEverything();
    EXPECT_THAT(starts, kAllStarted);
    EXPECT_EQ(TimesLogged("Requesting ad from"), 1);
}

TEST_F(StartUp, WithoutServerDataNothingStartsEvenWhenItComesLater) {
    // An initialization without data uses up the only attempt: the facade counts as available, yet
    // the later call with data starts no network.
    Ads().Initialize({}, {}, {});
    RunFor(1);
    Initialize();
    RunFor(1);
    EXPECT_TRUE(Ads().IsVTAvailable());
    EXPECT_TRUE(Logged("No data present on server. Reverting to default settings !"));
    EXPECT_THAT(starts, IsEmpty());
}

TEST_F(StartUp, AConsentErrorStopsEverythingForTheRun) {
    // One failed load of the consent form is enough, and analytics must stay silent as well as the
    // ads.
    Consent().load.failNext = 1;
    Initialize();
    RunFor(40);
    EXPECT_TRUE(Logged("Plugin Initialization failed: Privacy flow failed."));

    // The form that the privacy button asks for loads this time, and starts nothing.
    Ads().ShowConsentDialogue();
    RunFor(40);
    EXPECT_TRUE(FindNamed("ConsentForm"));
    EXPECT_FALSE(Ads().IsVTAvailable());
    EXPECT_THAT(starts, IsEmpty());
    EXPECT_THAT(Journal("Firebase"), IsEmpty());
}

TEST_F(StartUp, WhereGdprAppliesTheChainDoesNotWaitForTheAnswerWhichIsKept) {
    EXPECT_FALSE(Ads().IsConsentRequired() || Ads().GetConsentState() || Ads().GetTCFConsentString());
    Consent().gdprApplies = true;
    Initialize();
    ASSERT_TRUE(Appears(AdFormat::AppOpen));
    EXPECT_TRUE(Ads().IsConsentRequired());
    EXPECT_FALSE(Ads().GetConsentState());

    Tap(*FindNamed("Refuse"));
    Step();
    // This holds after a refusal too, so it shows that an answer was given, not that it was yes.
    // The consent string tells the two apart.
    EXPECT_TRUE(Ads().GetConsentState());

    Restart();
    Consent().gdprApplies = true;
    Initialize();
    RunFor(1);
    // The answer outlives the restart, so the form is not shown again although GDPR still applies.
    EXPECT_FALSE(FindNamed("ConsentForm"));
    EXPECT_EQ(Ads().GetTCFConsentString(), "test-consent-refused");
}

TEST_F(StartUp, ElsewhereTheFormShowsOnlyOnRequestAndRestartsNothing) {
    StartEverything();
    // Where GDPR does not apply, a state of 1 is stored without asking anyone.
    EXPECT_EQ(Preferences::GetInt("ConsentState"), 1);
    EXPECT_FALSE(FindNamed("ConsentForm"));

    Ads().ShowConsentDialogue();
    RunFor(1);
    Tap(*FindNamed("Accept"));
    Step();
    EXPECT_EQ(Ads().GetTCFConsentString(), "test-consent-accepted");
    EXPECT_EQ(TimesLogged("Initializing Plugin"), 1);
    EXPECT_FALSE(Logged(VTSettings::Instance().consentPublisherCode));
}

TEST_F(StartUp, TheFacadeOutlivesScenesAndASecondOneRemovesItself) {
    const Ref<Vantorra> first = Ads();
    const Ref<Vantorra> second = Object::Create("Vantorra").Add<Vantorra>();
    // The second facade gets one frame to remove itself, after which its reference is empty.
    Step();
    EXPECT_FALSE(second);
    LoadAnotherScene();
    EXPECT_EQ(first.TryGet(), &Ads());
}

}  // namespace
