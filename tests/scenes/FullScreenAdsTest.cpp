#include <set>

#include "engine/core/Application.h"
#include "game/player/CharacterControllerRotation.h"
#include "game/player/PlayerMovement.h"
#include "kit/GameManager.h"
#include "mediation/VantorraEvents.h"
#include "platform/ads/AdMobStandIn.h"
#include "platform/ads/FullScreenAd.h"
#include "tests/scenes/DeskTest.h"

namespace {

using namespace TamselGames::Vantorra;

// Watches on the system layer, which gets every frame, also under an ad.
class AdWatch : public Component {
public:
    int shown = 0;
    // The most full-screen ads that were on screen at once.
    int most = 0;
    // Those that came with no pause asked for one since the last.
    int unasked = 0;
    // The networks that hold a rewarded video, as the hub has told of their loads and shows.
    std::set<std::string> videoHolders;

    void Reset() { shown = most = unasked = pausesSinceAd = 0; }

private:
    void OnCreate() override {
        VantorraEvents::OnAdEvent.Subscribe(
            *this, [this](AdType adType, AdEventType eventType, const std::string& message) {
                if (adType == AdType::RewardedVideo && message.starts_with('[')) {
                    const std::string network = message.substr(1, message.find(']') - 1);
                    if (eventType == AdEventType::AdLoaded) videoHolders.insert(network);
                    if (eventType == AdEventType::AdShown || eventType == AdEventType::AdFailedToShow)
                        videoHolders.erase(network);
                }
                if (eventType != AdEventType::AdShown || IsView(adType)) return;
                ++shown;
                unasked += pausesSinceAd == 0;
                pausesSinceAd = 0;
            });
    }

    void OnFrame() override {
        const bool isPaused = GameManager::Instance().CurrentGameState == GameState::GamePaused;
        pausesSinceAd += isPaused && !wasPaused;
        wasPaused = isPaused;
        int showing = 0;
        FindObject([&](const Object& object) {
            showing += object.IsActive() && object.Get<platform::FullScreenAd>();
            return false;
        });
        most = std::max(most, showing);
    }

    int pausesSinceAd = 0;
    bool wasPaused = false;
};

// The shift with the mediation running, where each pause asks for an interstitial.
class FullScreenAds : public DeskTest {
protected:
    AdWatch& Watch() {
        if (!watch) watch = Object::CreateOnSystemLayer("AdWatch").Add<AdWatch>();
        return *watch;
    }

    // As a hurried player does: closes the ad that is in the way, and taps as soon as a finger reaches the control.
    void PauseOrResume(bool pause) {
        const std::string_view control = pause ? "Pause" : "Resume";
        const auto isDone = [pause] { return IsShown("PauseScreen") == pause; };
        Await(fmt::format("\"{}\" within reach", control), [&] {
            if (IsShown("CloseAd")) player.CloseAd();
            return isDone() || Reachable(control);
        });
        if (!isDone()) player.Tap(*Reachable(control));
    }

    // Closes every ad that comes, until none has come for a while.
    void BackToTheDesk() {
        for (int round = 0; round < 2; ++round) {
            player.GoToDesk();
            RunFor(3);
        }
    }

    testing::AssertionResult CameOneAtATimeAndEachForAPause() {
        const AdWatch& seen = Watch();
        if (seen.shown > 0 && seen.most <= 1 && seen.unasked == 0) return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << fmt::format("{} came, {} at once at most, and {} with no pause of their own", seen.shown, seen.most,
                              seen.unasked);
    }

    Ref<AdWatch> watch;
};

TEST_F(FullScreenAds, SixFastPressesOfEscBringOneAtATime) {
    BeginShiftWithAds();
    player.AwaitGuest();
    for (const int framesBetween : {0, 1, 2, 3, 5, 10}) {
        SCOPED_TRACE(framesBetween);
        Watch().Reset();
        for (int press = 0; press < 6; ++press) {
            player.Strike(Key::Escape);
            Step(framesBetween);
        }
        BackToTheDesk();
        EXPECT_TRUE(CameOneAtATimeAndEachForAPause());
        // Ads are there for the next round.
        RunFor(5);
    }
}

TEST_F(FullScreenAds, QuickPausesAndResumesByTheControlsBringOneAtATime) {
    BeginShiftWithAds();
    player.AwaitGuest();
    for (const int framesBetween : {0, 1, 2, 4, 7, 10}) {
        SCOPED_TRACE(framesBetween);
        Watch().Reset();
        for (int round = 0; round < 5; ++round) {
            for (const bool pause : {true, false}) {
                PauseOrResume(pause);
                Step(framesBetween);
            }
        }
        BackToTheDesk();
        EXPECT_TRUE(CameOneAtATimeAndEachForAPause());
        EXPECT_TRUE(IsHudWithinReach());
        RunFor(5);
    }
}

// Both extras asked for with two thumbs at once, time and again: one video comes each time, and the network that
// refused to put its own over it has another soon after. Every network still holds one at the end.
TEST_F(FullScreenAds, ClashesOfTheBombAndTheBeesLeaveEveryNetworkWithAVideo) {
    Watch();
    BeginShiftWithAds();
    player.AwaitGuest();
    ASSERT_EQ(Watch().videoHolders.size(), 3u);
    for (int clash = 0; clash < 4; ++clash) {
        SCOPED_TRACE(clash);
        Watch().Reset();
        player.TapTogether("Bomb", "Bees");
        player.CloseAd();
        EXPECT_EQ(TimesLogged("Another full-screen ad covers the screen."), clash + 1);
        player.Throw();
        // The interval's ad may come meanwhile.
        Await("both extras on offer again", [&] {
            if (IsShown("CloseAd")) player.CloseAd();
            return Reachable("Bomb") && Reachable("Bees");
        });
        RunFor(15);
        EXPECT_EQ(Watch().most, 1);
    }
    EXPECT_THAT(Watch().videoHolders, testing::ElementsAre("ADMOB", "LEVELPLAY_PRIMARY", "LEVELPLAY_SECONDARY"));
}

// The app-open ad that comes on the return to the desk takes the banner's place. Closed or failed to show, it gives the
// banner back, and the banner stands in the main menu after it.
TEST_F(FullScreenAds, TheBannerIsBackAfterAnAppOpenAdHoweverItEnds) {
    BeginShiftWithAds();
    player.AwaitGuest();
    const auto isBannerShown = [] { return bool(FindNamed("TestAd Banner")); };
    ASSERT_TRUE(isBannerShown());
    for (const bool fails : {false, true, true}) {
        SCOPED_TRACE(fails ? "failed" : "closed");
        const std::string_view outcome = fails ? "[ADMOB] AppOpen failed to show" : "[ADMOB] AppOpen closed";
        const int before = TimesLogged(outcome);
        // An app-open ad comes only when the last full-screen ad has been gone for a while, and a new one has loaded.
        RunFor(8);
        if (fails) PerRun<platform::AdMobStandIn>().script.show.failNext = 1;
        player.LeaveTheApp();
        if (!fails) player.CloseAd();
        RunFor(1);
        EXPECT_EQ(TimesLogged(outcome), before + 1);
        EXPECT_TRUE(isBannerShown());
    }
    player.Tap("Pause");
    if (Eventually([] { return IsShown("CloseAd"); }, 1)) player.CloseAd();
    player.Tap("Main menu");
    AwaitScene("MainMenu");
    if (Eventually([] { return IsShown("CloseAd"); }, 1)) player.CloseAd();
    EXPECT_TRUE(isBannerShown());
}

// The ad's own Esc closes it, and what else was pressed under it stays the ad's, though it is let go only afterwards.
TEST_F(FullScreenAds, WhatIsPressedUnderAnAdDoesNothingOnceItHasClosed) {
    BeginShiftWithAds();
    const Guest guest = player.AwaitGuest();
    player.FocusOn("Refuse");
    const Object& body = FindComponent<PlayerMovement>()->Owner();
    const Object& view = *FindComponent<CharacterControllerRotation>()->cameraTarget;
    player.Tap("Bomb");
    AwaitShown("CloseAd");
    const Vec3 place = body.Position();
    const Vec3 look = view.Forward();

    const Vec2 middle = Vec2(options.screenSize) / 2.f;
    host->Send(PointerEvent{PointerEvent::Phase::Down, middle, 0});
    for (const Key key : {Key::A, Key::F, Key::Space}) host->Send(KeyEvent{key, true});
    Step();
    player.Press(Key::Escape);
    for (int step = 1; step <= 30; ++step) {
        host->Send(PointerEvent{PointerEvent::Phase::Move, middle + Vec2(12.f * step, 0), 0});
        Step();
    }
    host->Send(PointerEvent{PointerEvent::Phase::Up, middle + Vec2(360, 0), 0});
    for (const Key key : {Key::A, Key::F, Key::Space}) host->Send(KeyEvent{key, false});
    RunFor(1);

    EXPECT_FALSE(Application::IsSuspended());
    EXPECT_FALSE(IsShown("PauseScreen"));
    EXPECT_LT(glm::distance(body.Position(), place), 0.01f);
    EXPECT_GT(glm::dot(view.Forward(), look), 0.9999f);
    EXPECT_EQ(Guest(player.AwaitGuest()), guest);
}

}  // namespace
