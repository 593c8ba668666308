/*
 * Checks how RaiseAdEvent spreads one outcome to the event of its own, the log and the catch-all
 * OnAdEvent, whose subscriber in the fixture fills `heard`. The tests then pass it numbers outside
 * the enumerations, change the subscribers from several threads while it is being raised, and
 * start a new run to see that no subscriber outlives the old one.
 */
#include <atomic>
#include <latch>
#include <thread>

#include "tests/mediation/MediationTest.h"

using namespace TamselGames::Shared;
using namespace TamselGames::Vantorra;
using testing::ElementsAre;
using namespace VantorraEvents;
using enum AdType;
using enum AdEventType;

namespace {

using Hub = MediationTest;

TEST_F(Hub, AnOutcomeRaisesItsOwnEventAtItsOwnLevel) {
    const struct {
        AdType adType;
        AdEventType eventType;
        Outcome event;
        // Zero marks a pair for which the event must stay silent. OnBannerAdDestroyed, for one, is
        // raised when a banner fails to show but not when it is destroyed.
        int raised;
        LogLevel level;
    } cases[] = {
        {Interstitial, AdClosed, OnInterstitialAdCloseEvent, 1, LogLevel::Warning},
        {AppOpen, AdClosed, OnAppOpenClosed, 1, LogLevel::Info},
        {Spotlight, AdFailedToLoad, OnSpotlightLoadFailed, 1, LogLevel::Warning},
        {Banner, AdClosed, OnBannerAdHidden, 1, LogLevel::Info},
        {Banner, AdFailedToShow, OnBannerAdDestroyed, 1, LogLevel::Warning},
        {Banner, AdDestroyed, OnBannerAdDestroyed, 0, LogLevel::Info},
        {MediumRectangle, AdFailedToShow, OnMrecAdDestroyedEvent, 1, LogLevel::Warning},
        {MediumRectangle, AdDestroyed, OnMrecAdDestroyedEvent, 1, LogLevel::Warning},
        {NativeOverlay, AdHidden, OnNativeOverlayAdHidden, 0, LogLevel::Info},
        {Interstitial, AdFailedToShow, OnInterstitialAdCloseEvent, 0, LogLevel::Info},
    };
    for (const auto& [adType, eventType, event, raised, level] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", NameOf(adType), NameOf(eventType)));
        int calls = 0;
        const Subscription subscription = event.Subscribe([&](const std::string&) { ++calls; });
        RaiseAdEvent(adType, eventType, "why");
        // The lambda holds a reference to this round's `calls`, and OnBannerAdDestroyed comes up
        // in two rows, so a subscriber left behind would write to a variable that is gone.
        event.Unsubscribe(subscription);
        EXPECT_EQ(calls, raised);
        EXPECT_EQ(host->log.back().level, level);
    }
    // The catch-all hears each of the ten rows, also those whose own event stays silent.
    EXPECT_EQ(heard.size(), std::size(cases));
}

TEST_F(Hub, TheOwnEventComesFirstThenTheLogThenTheCatchAll) {
    const std::string line = "[VANTORRA] [AdClosed] : [Spotlight] : over";
    std::vector<bool> logged;
    // The catch-all subscribes first, so the expected false, true cannot come from the order of
    // subscribing.
    OnAdEvent.Subscribe([&](AdType, AdEventType, const std::string&) { logged.push_back(Logged(line)); });
    OnSpotlightClosed.Subscribe([&] { logged.push_back(Logged(line)); });
    RaiseAdEvent(Spotlight, AdClosed, "over");
    EXPECT_THAT(logged, ElementsAre(false, true));
}

TEST_F(Hub, ValuesOutsideTheEnumerationsPassThroughAsNumbers) {
    RaiseAdEvent(AdType(40), AdEventType(-2));
    EXPECT_EQ(host->log.back().text, "[VANTORRA] [-2] : [40] : ");
    EXPECT_EQ(heard.size(), 1u);
}

// As a service's callback on a thread of its own might. The game's thread raises the event all the while.
TEST_F(Hub, SubscribersOnManyThreadsAtOnceAreAllHeard) {
    constexpr int kThreads = 4, kEach = 200;
    std::atomic<int> calls = 0, finished = 0;
    // The extra one is this thread, which arrives below, so that raising and subscribing begin
    // together.
    std::latch start(kThreads + 1);
    std::vector<std::thread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
        threads.emplace_back([&] {
            start.arrive_and_wait();
            std::vector<Subscription> mine;
            for (int i = 0; i < kEach; ++i)
                mine.push_back(OnAppOpenClosed.Subscribe([&](const std::string&) { ++calls; }));
            // Every second subscription goes, which leaves 100 of 200 on each thread and 400 calls
            // for the last raise.
            for (int i = 0; i < kEach; i += 2) OnAppOpenClosed.Unsubscribe(mine[i]);
            ++finished;
        });
    }
    start.arrive_and_wait();
    while (finished < kThreads) RaiseAdEvent(AppOpen, AdClosed, "meanwhile");
    for (std::thread& thread : threads) thread.join();

    // Calls from the raises made meanwhile vary with timing, so counting starts over once the
    // threads have been joined.
    calls = 0;
    RaiseAdEvent(AppOpen, AdClosed, "at last");
    EXPECT_EQ(calls, kThreads * kEach / 2);
}

TEST_F(Hub, ANewRunStartsWithNoSubscribers) {
    OnAppOpenClosed.Subscribe([](const std::string&) {});
    Relaunch();
    EXPECT_EQ(OnAppOpenClosed.SubscriberCount(), 0);
}

}  // namespace
