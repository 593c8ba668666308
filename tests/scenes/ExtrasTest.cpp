#include <map>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "game/ads/AdIntervalManager.h"
#include "game/tools/BeeSwarmManager.h"
#include "game/tools/XrayActionHandler.h"
#include "kit/gameplay/LMF_GameController.h"
#include "mediation/VantorraEvents.h"
#include "platform/ads/AdMobStandIn.h"
#include "platform/ads/FullScreenAd.h"
#include "platform/ads/InWorldPlacement.h"
#include "platform/ads/LevelPlayStandIn.h"
#include "tests/scenes/DeskTest.h"

namespace {

using namespace TamselGames::Vantorra;
using testing::IsEmpty;

// The scene objects of the two ad views. The tests read their presence by FindNamed as "the ad
// shows", and their absence as "it is hidden".
constexpr const char *kBanner = "TestAd Banner", *kRectangle = "TestAd MediumRectangle";

// The shift with the mediation running, and what its ads bring.
class Extras : public DeskTest {
protected:
    using DeskTest::DeskTest;

    // Closes the video without a wait of its own for the reward. Bomb and Bees are granted all the
    // same, but "Carry on for an ad" is not: that one needs kSecondsToReward to pass before
    // CloseAd.
    void WatchAVideoFor(std::string_view extra) {
        player.Tap(extra);
        player.CloseAd();
    }
    // Both dialogs open with an interstitial.
    void Pause() {
        player.Tap("Pause");
        player.CloseAd();
    }
    // Goes straight to the controller, so no wrong decisions need to be played first. It needs an
    // interstitial to come, as CloseAd follows at once.
    void FailTheShift() {
        FindComponent<LMF_GameController>()->ShowLevelFailed();
        player.CloseAd();
    }
    static void FailEveryShow() {
        PerRun<platform::AdMobStandIn>().script.show.failureRate = 1;
        PerRun<platform::LevelPlayStandIn>().script.show.failureRate = 1;
    }

    static Animator& AnimatorOf(const Guest& guest) { return *guest->Owner().Get<Animator>(); }
    static BeeSwarmManager& Swarm() { return *BeeSwarmManager::instance(); }
    // An empty swarm would pass as well; the tests that use this read allBees[0] first, so they
    // need at least one bee.
    static bool AreAllBeesWithin(float metres, Vec3 point) {
        return std::ranges::all_of(Swarm().allBees, [&](const Ref<BeeController>& bee) {
            return glm::distance(bee->Owner().Position(), point) < metres;
        });
    }
    static std::string Countdown() { return FindComponent<AdIntervalManager>()->adTimerText->Text(); }
    // With the aim off, nothing is in focus and the key finds nothing.
    void PressFOn(std::string_view name) {
        // The name alone is not enough: the object must also have a collider for the aim to meet.
        // One that matches must exist, since the result is dereferenced.
        player.AimAt(*FindObject([&](const Object& object) { return object.name == name && object.Get<Collider>(); }));
        player.Press(Key::F);
        // Gives whatever the key may have started time to show in the hands before the caller
        // looks at them.
        RunFor(0.6);
    }
};

// Two rounds show that the bomb can be had again. The third throw is followed by a refusal at
// once, so the guest has to leave in spite of the explosion.
TEST_F(Extras, AVideoGrantsTheBombWhoseExplosionMakesTheGuestFaint) {
    BeginShiftWithAds();
    const Guest guest = player.AwaitGuest();
    const HotelRules rules = guest->hotelRules;
    for (int bombs = 1; bombs <= 2; ++bombs) {
        WatchAVideoFor("Bomb");
        EXPECT_FALSE(IsShown("Bees"));
        player.AimAtGuest();
        player.Throw();
        EXPECT_TRUE(FindNamed("Explosion(Clone)"));
        EXPECT_EQ(TimesHeard("Explosion"), bombs);
        // The faint is looked at 1.7 seconds after the throw and must be over by 1.7 + 1.5 = 3.2
        // seconds, with the explosion's object gone too.
        RunFor(1.7);
        EXPECT_TRUE(AnimatorOf(guest).IsInState("Fainted"));
        RunFor(1.5);
        EXPECT_FALSE(AnimatorOf(guest).IsInState("Fainted"));
        EXPECT_FALSE(FindNamed("Explosion(Clone)"));
    }
    // The copy was taken before the first bomb, so this shows that fainting twice changed nothing
    // about what the guest breaks.
    EXPECT_EQ(guest->hotelRules, rules);

    WatchAVideoFor("Bomb");
    player.Throw();
    player.Refuse();
    EXPECT_TRUE(Eventually([&] { return !guest; }));
}

// The bomb comes from a screen control, so it may come while the hands are busy, or while the aim is on its way back.
TEST_F(Extras, TheBombIsTheOnlyToolInHandHoweverItComes) {
    BeginShiftWithAds();
    const Guest guest = player.AwaitGuest();
    // The roads run one after another in the same scene with the same guest, so each must leave
    // the hands empty and the guest undecided for the next.
    const std::pair<const char*, std::function<void()>> roads[] = {
        {"empty hands put away",
         [&] {
             player.Press(Key::E);
             WatchAVideoFor("Bomb");
         }},
        {"the needle taken",
         [&] {
             player.InteractWith("Needle");
             WatchAVideoFor("Bomb");
         }},
        {"the x-ray taken",
         [&] {
             player.InteractWith("X-ray");
             WatchAVideoFor("Bomb");
         }},
        {"a bomb's video failed, and the needle taken",
         [&] {
             // The bomb's show fails, and the video watched afterwards is the one for Bees. The
             // bomb is still expected in hand after it: the request that failed is met by the next
             // video that is completed.
             FailEveryShow();
             player.Tap("Bomb");
             RunFor(1);
             PerRun<platform::AdMobStandIn>().script.show.failureRate = 0;
             PerRun<platform::LevelPlayStandIn>().script.show.failureRate = 0;
             player.InteractWith("Needle");
             WatchAVideoFor("Bees");
         }},
        {"the close-up opened as the video is asked for",
         [&] {
             // With the aim on the guest, F opens the close-up. The release of the tap and the key
             // go out before the same Step, so that the video's request and the close-up fall in
             // one frame.
             player.AimAtGuest();
             const Vec2 bomb = *Reachable("Bomb");
             for (const PointerEvent::Phase phase : {PointerEvent::Phase::Down, PointerEvent::Phase::Move}) {
                 host->Send(PointerEvent{phase, bomb, 0});
                 Step();
             }
             host->Send(PointerEvent{PointerEvent::Phase::Up, bomb, 0});
             host->Send(KeyEvent{Key::F, true});
             Step();
             host->Send(KeyEvent{Key::F, false});
             player.CloseAd();
             EXPECT_TRUE(IsShown("Close-up"));
             player.Tap("Back");
         }},
    };
    for (const auto& [road, takeTheBomb] : roads) {
        SCOPED_TRACE(road);
        takeTheBomb();
        EXPECT_THAT(InHand(), testing::ElementsAre("Bomb in hand"));
        // With the bomb in hand, F on a tool must not swap it, and F on a button must not decide
        // about the guest.
        for (const char* target : {"Needle", "Admit", "X-ray", "Refuse"}) PressFOn(target);
        EXPECT_THAT(InHand(), testing::ElementsAre("Bomb in hand"));
        EXPECT_TRUE(AwaitsDecision(guest->Owner()));

        player.Throw();
        EXPECT_THAT(InHand(), IsEmpty());
        EXPECT_TRUE(FindNamed("Thrown bomb(Clone)"));
        // On two of the roads the needle was taken first, so a needle that was only hidden, not
        // put away, would show up here.
        EXPECT_FALSE(FindNamed("Thrown needle(Clone)"));
        // Outlasts the faint, which is over 3.2 seconds after a throw, so that the next road meets
        // a guest who stands again.
        RunFor(5);
    }
}

TEST_F(Extras, AVideoSendsTheBeesToFrightenTheGuestAtTheDesk) {
    BeginShiftWithAds();
    const Guest guest = player.AwaitGuest();
    // Taken before the bees set out, as the place they must come back to.
    const Vec3 hive = Swarm().allBees[0]->Owner().Position();
    WatchAVideoFor("Bees");
    // Neither extra can be asked for while the swarm is out.
    EXPECT_FALSE(Swarm().Bomb_Button->interactable || Swarm().Bees_Button->interactable);
    RunFor(2.5);
    EXPECT_TRUE(AreAllBeesWithin(1, guest->Owner().Position() + kUp * 1.8f));
    EXPECT_TRUE(AnimatorOf(guest).IsInState("Scared"));

    // Coming home ends the fright but not the lock on the buttons: they are still off at this
    // moment, and on again 3.1 seconds later.
    ASSERT_TRUE(Eventually([&] { return AreAllBeesWithin(0.1f, hive); }, 5));
    EXPECT_FALSE(AnimatorOf(guest).IsInState("Scared"));
    EXPECT_FALSE(Swarm().Bees_Button->interactable);
    RunFor(3.1);
    EXPECT_TRUE(Swarm().Bomb_Button->interactable && Swarm().Bees_Button->interactable);
    EXPECT_FALSE(IsAudible("BeeBuzzLoop"));
}

TEST_F(Extras, BeesWhoseGuestHasGoneFlyHome) {
    BeginShift();
    const Vec3 hive = Swarm().allBees[0]->Owner().Position();
    // The guest vanishes while they fly out, and while they hover.
    for (const double secondsBefore : {0.2, 2.3}) {
        const Guest guest = player.AwaitGuest();
        player.CallGuard();
        // The guest is gone by 4.6 seconds after the guard is called. With 0.2, the bees leave at
        // 4.3 seconds and lose the guest on the way out; with 2.3, they leave at 2.2 seconds and
        // have reached the guest by then.
        RunFor(4.5 - secondsBefore);
        // Sent directly, since without the mediation no video can grant them.
        for (const Ref<BeeController>& bee : Swarm().allBees) bee->FlyToNPC(guest->Owner());
        RunFor(secondsBefore + 0.1);
        ASSERT_FALSE(guest);
        EXPECT_TRUE(Eventually([&] { return AreAllBeesWithin(0.1f, hive) && Swarm().Bees_Button->interactable; }, 10));
        RunFor(3);
    }
}

TEST_F(Extras, WithoutAVideoNothingIsGrantedOrOffered) {
    BeginShift();
    player.AwaitGuest();
    player.Tap("Bomb");
    player.Tap("Bees");
    RunFor(1);
    // "Throw" shows only with something to throw, so its absence means that no bomb came.
    EXPECT_FALSE(IsShown("Throw"));
    EXPECT_TRUE(Swarm().Bees_Button->interactable);
    EXPECT_TRUE(Logged("Rewarded video ad not available."));
    FindComponent<LMF_GameController>()->ShowLevelFailed();
    EXPECT_FALSE(IsShown("Carry on for an ad"));
}

TEST_F(Extras, TheIntervalAdCountsDownShowsAndStartsAgainOnceItIsClosed) {
    BeginShiftWithAds();
    // The notice is still absent after 115 seconds and comes with 3 left, which is 117 seconds
    // into the interval.
    EXPECT_EQ(Countdown(), "120");
    RunFor(115);
    EXPECT_FALSE(IsShown("Ad notice"));
    AwaitShown("Ad notice");
    EXPECT_EQ(Countdown(), "3");
    AwaitShown("CloseAd");
    RunFor(10);
    // Ten seconds under the open ad leave the count at 0: closing the ad is what starts the next
    // interval, not showing it.
    EXPECT_EQ(Countdown(), "0");
    player.CloseAd();
    Step(2);
    EXPECT_EQ(Countdown(), "120");
    EXPECT_FALSE(IsShown("Ad notice"));
    EXPECT_EQ(TimesLogged("Showing remote ad panel."), 1);
    EXPECT_FALSE(Logged("Reset Ad"));
}

TEST_F(Extras, TheCountdownStandsStillUnderThePauseAndAnnouncesNoAdThatCannotCome) {
    BeginShift();
    RunFor(1.5);
    player.Tap("Pause");
    RunFor(120);
    // 1.5 seconds of play have brought the count to 29, and two minutes under the pause take
    // nothing more off it.
    EXPECT_EQ(Countdown(), "29");
    player.Tap("Resume");

    EXPECT_FALSE(Eventually([] { return IsShown("Ad notice"); }, 65));
    // Without ads the interval is about 30 seconds: the 29 left and 30 more make 59, within the 65
    // waited, and a third would end only at 89.
    EXPECT_EQ(TimesLogged("No ad to show, resuming timer......"), 2);
    EXPECT_FALSE(Logged("Ad closed, resuming timer......"));
    EXPECT_FALSE(Logged("Reset Ad"));
    EXPECT_EQ(VantorraEvents::OnInterstitialAdCloseEvent.SubscriberCount(), 0);
}

TEST_F(Extras, WithNoInterstitialLoadedNoAdBreakIsAnnounced) {
    // Set before the shift begins, so that the very first load already fails.
    PerRun<platform::AdMobStandIn>().script.Load(platform::AdFormat::Interstitial).failureRate = 1;
    PerRun<platform::LevelPlayStandIn>().script.Load(platform::AdFormat::Interstitial).failureRate = 1;
    BeginShiftWithAds();
    EXPECT_FALSE(Eventually([] { return IsShown("Ad notice"); }, 250));
    // At 120 seconds an interval, 250 seconds hold two ends, at 120 and 240.
    EXPECT_EQ(TimesLogged("No ad to show, resuming timer......"), 2);
    EXPECT_FALSE(Logged("Showing ad now."));
}

// Each time the pause asks for its rectangle, the show waits for the end of the frame and for the next one.
TEST_F(Extras, APauseUndoneAtOnceLeavesNoAdOverTheControls) {
    BeginShiftWithAds();
    player.AwaitGuest();
    // The second Esc comes before, during and well after the frames that the show waits for.
    for (const int framesBetween : {0, 1, 2, 3, 8}) {
        SCOPED_TRACE(framesBetween);
        player.Strike(Key::Escape);
        Step(framesBetween);
        player.Strike(Key::Escape);
        // The pause's interstitial still comes.
        if (Eventually([] { return IsShown("CloseAd"); }, 1)) player.CloseAd();
        RunFor(1);
        EXPECT_FALSE(IsShown("PauseScreen"));
        EXPECT_FALSE(FindNamed(kRectangle));
        for (const char* control : {"Stick", "Sprint", "Jump"}) EXPECT_TRUE(Reachable(control)) << control;
    }
    // A pause that is left standing does get its rectangle, so the absence above is not just an ad
    // that never comes.
    Pause();
    EXPECT_TRUE(FindNamed(kRectangle));
}

// The loader under an app-open ad holds the game still, and gives it back as it was.
TEST_F(Extras, APauseHoldsThroughAnAppOpenAdAndTheGameComesBackAsItWas) {
    BeginShiftWithAds();
    player.AwaitGuest();
    Pause();
    // No app-open ad comes within two game seconds of an interstitial.
    RunFor(201);
    // The 201 seconds before this ran at the pause's scale of 0.01, which makes 2.01 game seconds,
    // just past the two.
    const std::string countdown = Countdown();
    player.LeaveTheApp();
    player.CloseAd();
    RunFor(3);
    EXPECT_TRUE(IsShown("PauseScreen"));
    EXPECT_FLOAT_EQ(Time::Scale(), 0.01f);
    EXPECT_EQ(Countdown(), countdown);

    // The ad is late to come, and Esc under the loader neither resumes nor pauses: the game comes back as it was.
    PerRun<platform::AdMobStandIn>().script.show.latency = 2;
    // The paused round comes first, as the game is still paused from above; the second resumes
    // before it leaves the app.
    for (const bool paused : {true, false}) {
        SCOPED_TRACE(paused);
        if (!paused) player.Tap("Resume");
        // Until the next app-open ad has loaded.
        RunFor(5);
        player.LeaveTheApp();
        Await("the loader", [] { return IsShown("AdLoader"); });
        player.Press(Key::Escape);
        // The loader's own scale, far below the pause's 0.01, shows that Esc did not put either of
        // the other two in its place.
        EXPECT_FLOAT_EQ(Time::Scale(), 0.0001f);
        player.CloseAd();
        RunFor(3);
        EXPECT_EQ(IsShown("PauseScreen"), paused);
        EXPECT_FLOAT_EQ(Time::Scale(), paused ? 0.01f : 1);
    }
}

TEST_F(Extras, NoSubscriptionToTheHubOutlivesTheScene) {
    BeginShiftWithAds();
    const auto subscriptions = [] {
        using namespace VantorraEvents;
        return OnRewardedVideoAdShownEvent.SubscriberCount() + OnRewardedVideoAdCompleted.SubscriberCount() +
               OnInterstitialAdShownEvent.SubscriberCount() + OnInterstitialAdCloseEvent.SubscriberCount() +
               OnInterstitialAdLoadFailed.SubscriberCount();
    };
    // What is subscribed before any request is made. The count must return to this, not to zero.
    const int others = subscriptions();
    const Guest guest = player.AwaitGuest();
    FailEveryShow();
    for (const char* extra : {"Bomb", "Bees"}) {
        player.Tap(extra);
        RunFor(10);
    }
    Await(
        "the interval's request", [&] { return Logged("Showing ad now."); }, 120);
    FindComponent<LMF_GameController>()->ShowLevelFailed();
    player.Tap("Carry on for an ad");
    // Proves that the requests left subscriptions behind to clean up; otherwise the last check
    // would hold even if nothing had ever subscribed.
    EXPECT_EQ(subscriptions(), others + 6);

    player.Tap("Try again");
    // The guest belongs to the old scene, so the reference turning empty tells that the scene has
    // been torn down.
    Await("the scene to go", [&] { return !guest; });
    EXPECT_EQ(subscriptions(), others);
}

TEST_F(Extras, OnlyAVideoWatchedToItsRewardCarriesOnAFailedShift) {
    BeginShiftWithAds("Challenging");
    const Guest guest = player.AwaitGuest();
    FailTheShift();
    WatchAVideoFor("Carry on for an ad");
    // The video was closed before its reward, so even after a wait the shift stays failed and time
    // stays slowed.
    RunFor(5);
    EXPECT_TRUE(IsShown("LevelFailed"));
    EXPECT_LT(Time::Scale(), 1);

    player.Tap("Carry on for an ad");
    RunFor(platform::FullScreenAd::kSecondsToReward + 0.5);
    player.CloseAd();
    EXPECT_FALSE(IsShown("LevelFailed"));
    EXPECT_FALSE(FindNamed(kRectangle));
    EXPECT_EQ(Time::Scale(), 1);
    player.Refuse();
    // A new guest after the refusal shows that the shift really plays on, rather than only hiding
    // the dialog.
    EXPECT_NE(Guest(player.AwaitGuest()), guest);
}

// The pause and "Shift failed" each show the rectangle, and the close-up keeps the banner away. Each view follows every
// panel that stands, whichever order they come and go in: it goes only with the last that wants it so.
TEST_F(Extras, TheRectangleAndTheBannerFollowEveryPanelThatStandsInWhateverOrder) {
    BeginShiftWithAds("Challenging");
    player.AwaitGuest();
    // The interstitial that a panel asks for may not be there yet.
    const auto closeAnyAd = [&] {
        // Goes on without closing anything if no ad has come within a second.
        if (Eventually([] { return IsShown("CloseAd"); }, 1)) player.CloseAd();
    };
    const std::map<std::string_view, std::function<void()>> steps = {
        {"pause",
         [&] {
             player.Tap("Pause");
             closeAnyAd();
         }},
        {"resume", [&] { player.Tap("Resume"); }},
        {"fail",
         [&] {
             FindComponent<LMF_GameController>()->ShowLevelFailed();
             closeAnyAd();
         }},
        {"carry on",
         [&] {
             player.Tap("Carry on for an ad");
             AwaitShown("CloseAd");
             RunFor(platform::FullScreenAd::kSecondsToReward + 0.5);
             player.CloseAd();
         }},
        {"close-up", [&] { player.OpenCloseUp(); }},
        {"back", [&] { player.Tap("Back"); }},
        // They take the pause's place while they are open.
        {"settings", [&] { player.Tap("Settings"); }},
        {"close settings", [&] { player.Tap("Close"); }},
    };
    // Each order ends with no panel standing, because the next one starts in the same scene.
    const std::vector<std::string_view> orders[] = {
        {"pause", "fail", "carry on", "resume"},
        {"fail", "carry on", "pause", "resume"},
        {"pause", "fail", "carry on", "fail", "carry on", "resume"},
        {"close-up", "fail", "carry on", "back"},
        {"close-up", "pause", "fail", "carry on", "resume", "back"},
        {"close-up", "pause", "resume", "back", "pause", "fail", "carry on", "resume"},
        {"pause", "settings", "close settings", "fail", "carry on", "resume"},
        {"pause", "fail", "carry on", "settings", "close settings", "resume"},
    };
    for (const std::vector<std::string_view>& order : orders) {
        for (std::size_t done = 0; done < order.size(); ++done) {
            SCOPED_TRACE(fmt::format("{}, after the {}", fmt::join(order, ", "), done + 1));
            steps.at(order[done])();
            RunFor(1);
            // Worked out from the panels that show, not listed for each step. In the first order,
            // "carry on" removes "Shift failed" but the pause stands, so the rectangle stays;
            // "resume" then takes it away.
            EXPECT_EQ(bool(FindNamed(kRectangle)), IsShown("PauseScreen") || IsShown("LevelFailed"));
            EXPECT_EQ(bool(FindNamed(kBanner)), !IsShown("Close-up"));
        }
        EXPECT_FALSE(IsShown("PauseScreen") || IsShown("LevelFailed") || IsShown("Close-up"));
    }
}

TEST_F(Extras, TheBillboardsFillAlsoAfterARestartWithTheBombInHand) {
    BeginShiftWithAds();
    const auto areAllFilled = [] {
        // Asks for at least one billboard first, since a scene without any would also have none
        // that is unfilled.
        return FindComponent<platform::InWorldPlacement>() && !FindObject([](const Object& object) {
                   const auto billboard = object.Get<platform::InWorldPlacement>();
                   return billboard && !billboard->IsFilled();
               });
    };
    player.AwaitGuest();
    EXPECT_TRUE(areAllFilled());
    WatchAVideoFor("Bomb");
    Pause();
    player.Tap("Restart");
    RunFor(2);
    player.AwaitGuest();
    EXPECT_TRUE(areAllFilled());
    EXPECT_FALSE(FindNamed(kRectangle));
    player.Admit();
}

class ExtrasInAWindow : public Extras, public testing::WithParamInterface<glm::ivec2> {
protected:
    // The size has to reach the scene's constructor, because the layout under test depends on it
    // from the start.
    ExtrasInAWindow() : Extras({.screenSize = GetParam()}) {}
};

TEST_P(ExtrasInAWindow, TheBannerAndTheRectangleComeAndGoWithTheirPanelsAndCoverNoControl) {
    BeginShiftWithAds("Challenging");
    player.AwaitGuest();
    // With a tool in hand the HUD also shows "Throw", so that control is checked against the
    // banner too.
    player.InteractWith("Needle");
    EXPECT_TRUE(FindNamed(kBanner));
    EXPECT_FALSE(FindNamed(kRectangle));
    ExpectEveryControlInFullView("Hud");
    player.Throw();

    player.OpenCloseUp();
    player.Tap("Open passport");
    EXPECT_FALSE(FindNamed(kBanner));
    ExpectEveryControlInFullView("Close-up");
    player.Tap("Back");

    Pause();
    EXPECT_TRUE(FindNamed(kBanner) && FindNamed(kRectangle));
    ExpectEveryControlInFullView("PauseScreen");
    player.Tap("Settings");
    // The settings take the pause screen's place, and the rectangle goes with it until they are
    // closed.
    EXPECT_FALSE(FindNamed(kRectangle));
    player.Tap("Close");

    // FailTheShift needs an interstitial again soon after the pause's, and the wait leaves time
    // for one to load.
    RunFor(5);
    FailTheShift();
    EXPECT_TRUE(FindNamed(kRectangle));
    ExpectEveryControlInFullView("LevelFailed");
}

// A common wide shape (960 / 540 = 1.78), a squarer one (1.33) and a long phone's (2.22), where
// the room beside the controls differs most.
INSTANTIATE_TEST_SUITE_P(Shapes, ExtrasInAWindow,
                         testing::Values(glm::ivec2(960, 540), glm::ivec2(1024, 768), glm::ivec2(2400, 1080)));

}  // namespace
