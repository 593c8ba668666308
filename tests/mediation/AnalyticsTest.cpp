/*
 * Checks what each analytics service is sent for the game's events, and which source the remotely
 * tuned values are taken from. Journal gives what a service received during the current run, and
 * SentTo narrows that to the entries one action added. Restart begins a new run with fresh
 * journals, so settings and planned failures are arranged after it and before Initialize. RunFor
 * then gives the services time to start and report.
 */
#include "mediation/services/VT_RemoteConfig.h"
#include "platform/analytics/FirebaseStandIn.h"
#include "tests/mediation/MediationTest.h"

using namespace TamselGames::Shared;
using namespace TamselGames::Vantorra;
using platform::FirebaseStandIn;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Analytics : public MediationTest {
protected:
    // What the deed adds to one service's journal.
    std::vector<std::string> SentTo(std::string_view service, const std::function<void()>& deed) {
        // This relies on a journal only growing: with four entries before and six after, the last
        // two are returned. A deed that restarted the run would break the arithmetic.
        const std::size_t before = Journal(service).size();
        deed();
        const std::vector<std::string> after = Journal(service);
        return {after.begin() + before, after.end()};
    }
};

TEST_F(Analytics, TheFirstOpenIsReportedOnlyOnTheFirstLaunch) {
    // An event raised before Initialize leaves no trace in the journals checked below.
    Ads().PlayButtonEvent();
    Initialize();
    RunFor(1);
    EXPECT_THAT(Journal("GameAnalytics"), ElementsAre("session_start", "first_open", "app_start"));
    EXPECT_THAT(Journal("Tenjin"), ElementsAre(R"(connect {"key":"given","store":"GooglePlay"})", "tenjin_app_open"));

    Restart();
    VTSettings::Platform() = Platforms::Amazon;
    // One failed dependency check must not cost Firebase its app_start. The GameAnalytics list
    // lacks first_open this time, because the first launch has already reported it.
    PerRun<FirebaseStandIn>().dependencies.failNext = 1;
    Initialize();
    RunFor(1);
    EXPECT_THAT(Journal("GameAnalytics"), ElementsAre("session_start", "app_start"));
    EXPECT_THAT(Journal("Firebase"), ElementsAre("app_start"));
    EXPECT_THAT(Journal("Tenjin"), ElementsAre(R"(connect {"key":"none","store":"Amazon"})", "tenjin_app_open"));
}

TEST_F(Analytics, EachEventTakesItsOwnFormInEachService) {
    StartEverything();
    using Events = std::vector<std::string>;
    // A row with two entries expects the same events from both services, since firebase defaults
    // to gameAnalytics; that needs gameAnalytics to be declared first. The forms do differ in
    // places: for level 3, GameAnalytics gets the 3 as a score at the start but as the text level2
    // on completion, while Firebase gets the number both times.
    const struct {
        std::function<void()> deed;
        Events gameAnalytics;
        Events firebase = gameAnalytics;
    } cases[] = {
        {[] { Ads().GenericProgressionFail("BossFight"); }, {"bossfight"}},
        {[] { Ads().BannerEvent("show", "MainMenu"); }, {"banner_show", "banner_show_mainmenu"}},
        {[] { Ads().MRECEvent("fail", "MainMenu"); }, {"mrec_fail_mainmenu"}},
        {[] { Ads().ProgressionStart("Level", 3); },
         {R"(progression {"status":"Start","level1":"level","score":3})"},
         {R"(level_start {"level":3})"}},
        {[] { Ads().ProgressionComplete("Level", 3); },
         {R"(progression {"status":"Complete","level1":"level","level2":"3"})"},
         {R"(level_end {"level":3})"}},
        {[] { Ads().ResourceSpentEvent("Coins", 2.5f, "Shop", "Hat"); },
         {R"(resource {"flow":"Sink","currency":"Coins","amount":2.5,"itemType":"Shop","itemId":"Hat"})"},
         {R"(spend_virtual_currency {"Hat":2.5})"}},
        {[] { Ads().TamselAdClicked("Game"); },
         {R"(video_ad {"action":"Clicked","sdk":"TamselAd","placement":"Game"})"},
         {R"(ad_impression {"tamselad_click":"Game"})"}},
        {[&] { LeaveAndReturn(); }, {"background", "foreground"}},
    };
    // Each deed runs twice, once for each service's journal, so a deed must have the same effect
    // when repeated.
    for (const auto& [deed, gameAnalytics, firebase] : cases) {
        EXPECT_EQ(SentTo("GameAnalytics", deed), gameAnalytics);
        EXPECT_EQ(SentTo("Firebase", deed), firebase);
    }
    // The journals hold only the events, so the wording is checked in the log. There the action
    // fail becomes FailedShow, and the two services write the network's name differently.
    EXPECT_TRUE(Logged(
        R"(GameAnalytics: Ad FailedShow Event -> Ad Network : "mediation" | Ad Type : MREC | Ad Placement : mainmenu)"));
    EXPECT_TRUE(
        Logged("Firebase: Ad show Event -> Ad Network : Mediation | Ad Type : Banner | Ad Placement : mainmenu"));
}

TEST_F(Analytics, WithBothAdaptersRunningAnImpressionIsHandedOverOnce) {
    StartEverything();
    EXPECT_THAT(Journal("Firebase"),
                ElementsAre("app_start", R"(ad_impression {"ad_platform":"ironSource","ad_source":"test-network",)"
                                         R"("ad_unit_name":"test-levelplay-android-banner","ad_format":"Banner",)"
                                         R"("currency":"USD","value":0.01})"));

    // With no revenue to report, the rectangle's impression still goes to Tenjin but not to
    // Firebase, whose journal stays at two entries: app_start and the banner's impression from
    // before.
    PerRun<platform::LevelPlayStandIn>().revenue.reset();
    Ads().ShowAd(AdType::MediumRectangle, PlacementNames::MediumRectangle);
    EXPECT_THAT(SentTo("Tenjin", [&] { RunFor(1); }),
                ElementsAre(HasSubstr("subscribed_impression"), HasSubstr("levelplay_impression")));
    EXPECT_EQ(Journal("Firebase").size(), 2u);
}

TEST_F(Analytics, RemoteTuningComesFromFirebaseOrStaysAsItWas) {
    using State = FirebaseStandIn::TaskResult::State;
    // Builds the arrange step for one way a fetch can end. The state is captured by value because
    // the returned function outlives this call.
    const auto failFetch = [](State how) {
        return [how](FirebaseStandIn& sdk) {
            sdk.fetch.failNext = 1;
            sdk.failedFetch = how;
        };
    };
    // The interval tells which source won: 75 is offered through Firebase and 45 through the
    // game's own tuning. A row that names no interval expects 30, which neither source supplies,
    // so the value in force was left alone.
    const struct {
        std::function<void(FirebaseStandIn&)> arrange;
        const char* line;
        float interval = 30;
    } cases[] = {
        {[](auto&) {}, "Remote data loaded and ready for use", 75},
        {[](auto&) { VTSettings::Instance().remoteNetwork = RemoteNetworks::NIMBRA; }, "Remote config data updated",
         45},
        {[](auto& sdk) { sdk.remoteValues.clear(); }, "Remote data loaded and ready for use"},
        {[](auto& sdk) { sdk.remoteValues["remote_data"] = ""; }, "Remote data is empty or null."},
        {[](auto& sdk) { sdk.remoteValues["remote_data"] = "{"; }, "could not be read"},
        {[](auto& sdk) { sdk.dependencies.failNext = 1; }, "Firebase dependencies: UnavailableOther"},
        {[](auto& sdk) { sdk.activate.failNext = 1; }, "ActivateAsync encountered an error."},
        {failFetch(State::Faulted), "Fetch encountered an error."},
        {failFetch(State::Canceled), "Fetch was canceled."},
        // A line break within a line is shown as one, so that each message stays one line.
        {failFetch(State::Completed), R"(FetchComplete was unsuccessful\nLastFetchStatus: Failure)"},
    };
    for (const auto& [arrange, line, interval] : cases) {
        Restart();
        VTSettings::Instance().remoteNetwork = RemoteNetworks::FIREBASE;
        Tuning().RemoteConfig = R"({"GameplayAdInterval": 45})";
        PerRun<FirebaseStandIn>().remoteValues["remote_data"] = R"({"GameplayAdInterval": 75})";
        // Arranging comes after the defaults, so a row can clear or replace them, and before
        // Initialize, so a planned failure is in place when the services start.
        arrange(PerRun<FirebaseStandIn>());
        Initialize();
        RunFor(1);
        EXPECT_TRUE(Logged(line)) << line;
        EXPECT_EQ(VT_RemoteConfig::InForce().GameplayAdInterval, interval) << line;
    }
}

}  // namespace
