#include "engine/core/EnumNames.h"
#include "engine/core/Time.h"
#include "engine/io/Files.h"
#include "engine/render/Camera.h"
#include "game/ads/AdIntervalManager.h"
#include "game/player/InteractionHandler.h"
#include "game/tools/BeeSwarmManager.h"
#include "game/tools/XrayActionHandler.h"
#include "kit/GameManager.h"
#include "kit/gameplay/LMF_GameController.h"
#include "tests/scenes/DeskTest.h"

namespace {

// What a panel that holds the game keeps from it: the player's actions, the aim's return and the time itself.
class Panels : public DeskTest {
protected:
    static Vec3 Feet() { return FindNamed("Player")->Position(); }
    static std::string Countdown() { return FindComponent<AdIntervalManager>()->adTimerText->Text(); }
    static bool ReadsAsPaused() { return GameManager::Instance().CurrentGameState == GameState::GamePaused; }

    // Every action of the player, by its key, as a player who has not noticed the panel would.
    void TryEveryAction() {
        for (const Key key : {Key::F, Key::Q, Key::E, Key::Space}) player.Press(key);
        player.Hold(Key::LeftShift, 0.2);
        player.Hold(Key::W, 0.5);
        RunFor(1);
    }
    // Of the ones that are playing, those that are also heard.
    std::vector<std::string> Heard(const std::vector<std::string>& sounds) const {
        std::vector<std::string> heard;
        std::ranges::copy_if(sounds, std::back_inserter(heard),
                             [this](const std::string& sound) { return IsAudible(sound); });
        return heard;
    }
    std::string Tune() const {
        for (const std::string& sound : host->sounds.Audible()) {
            if (sound.starts_with("Shift")) return sound;
        }
        return "";
    }

    // Refuses every guest until the onboarding's end panel stands.
    void RefuseUntilTheEnd() {
        player.FocusOn("Refuse");
        Await(
            "the end of the onboarding",
            [this] {
                if (IsShown("CloseAd")) player.CloseAd();
                if (IsGuestWaiting()) player.Press(Key::F);
                return IsShown("Start the shift");
            },
            600);
    }
};

TEST_F(Panels, NoActionReachesTheWorldBehindAPanel) {
    const struct {
        std::string_view panel;
        std::function<void()> open, close;
    } panels[] = {
        {"the pause, by its control", [&] { player.Tap("Pause"); }, [&] { player.Tap("Resume"); }},
        {"the pause, by Esc", [&] { player.Press(Key::Escape); }, [&] { player.Press(Key::Escape); }},
        // It cannot be closed, so it comes last, for one aim.
        {"the failed shift", [] { FindComponent<LMF_GameController>()->ShowLevelFailed(); }, nullptr},
    };
    BeginShift(GameMode::ChallengingMode);
    for (const auto& [panel, open, close] : panels) {
        for (const char* aimedAt : {"Admit", "Refuse", "Guard", "Needle", "X-ray", "Spray", "Cloth"}) {
            SCOPED_TRACE(fmt::format("{}, aimed at {}", panel, aimedAt));
            const Guest guest = player.AwaitGuest();
            player.FocusOn(aimedAt);
            const Vec3 feet = Feet();
            open();
            TryEveryAction();
            EXPECT_EQ(Line().AwaitingDecision(), Ref<Object>(guest->Owner()));
            EXPECT_THAT(InHand(), testing::IsEmpty());
            EXPECT_LT(glm::distance(Feet(), feet), 0.01f);
            if (!close) break;

            // Nor does anything that was pressed come to pass once the game runs again.
            close();
            RunFor(1);
            EXPECT_EQ(Line().AwaitingDecision(), Ref<Object>(guest->Owner()));
            EXPECT_THAT(InHand(), testing::IsEmpty());
        }
    }
}

// Whatever holds the game, it reads as paused, and neither the interval ad's countdown nor the line goes on under it;
// once nothing holds it, both do. Each way is its steps: all of them leave the game held, and letting go ends the hold.
TEST_F(Panels, WhateverHoldsTheGameReadsAsAPauseAndNothingCountsUnderIt) {
    const auto tap = [&](std::string_view control) { return [this, control] { player.Tap(control); }; };
    const auto esc = [&] { player.Press(Key::Escape); };
    const struct {
        std::string_view way;
        std::vector<std::function<void()>> steps;
        std::function<void()> letGo;
    } ways[] = {
        {"the pause, by Esc", {esc}, esc},
        {"the settings, opened from the pause", {tap("Pause"), tap("Settings"), tap("Close")}, tap("Resume")},
        // It cannot be closed, and the pause cannot be reached over it, so it comes last.
        {"the failed shift", {[] { FindComponent<LMF_GameController>()->ShowLevelFailed(); }}, nullptr},
    };
    BeginShift(GameMode::ChallengingMode);
    for (const auto& [way, steps, letGo] : ways) {
        player.AwaitGuest();
        player.Refuse();
        for (std::size_t step = 0; step < steps.size(); ++step) {
            SCOPED_TRACE(fmt::format("{}, step {}", way, step + 1));
            const std::string countdown = Countdown();
            steps[step]();
            RunFor(60);
            EXPECT_TRUE(ReadsAsPaused());
            EXPECT_EQ(Countdown(), countdown);
            EXPECT_FALSE(Line().AwaitingDecision()) << "The next guest came up to the desk.";
        }
        if (!letGo) break;

        SCOPED_TRACE(fmt::format("{}, let go", way));
        const std::string countdown = Countdown();
        letGo();
        RunFor(2);
        EXPECT_FALSE(ReadsAsPaused());
        EXPECT_NE(Countdown(), countdown);
        EXPECT_TRUE(Eventually([] { return static_cast<bool>(Line().AwaitingDecision()); }, 30));
    }
}

// The hiss of the spray and the buzz of the bees stand still under a panel that holds the game, while the panel's own
// sounds play, and go on from where they were once the game runs again. The music keeps the shell's own rule: the pause
// and its settings pause it, and a failed shift leaves it be.
TEST_F(Panels, TheWorldsSoundsHoldStillUnderAPanelAndGoOnAfterIt) {
    const std::vector<std::string> loops = {"SprayLoop", "BeeBuzzLoop"};
    const struct {
        std::string_view panel;
        std::function<void()> open;
        std::vector<std::string> ownSounds;
        bool pausesTheMusic;
        std::function<void()> close;
    } panels[] = {
        {"the pause, by its control", [&] { player.Tap("Pause"); }, {"Button"}, true, [&] { player.Tap("Resume"); }},
        {"the pause's settings",
         [&] {
             player.Press(Key::Escape);
             player.Tap("Settings");
             // Off and on again.
             for (int tap = 0; tap < 2; ++tap) player.Tap("Music");
         },
         {"Button"},
         true,
         [&] {
             player.Tap("Close");
             player.Press(Key::Escape);
         }},
        // It cannot be closed, so it comes last.
        {"the failed shift",
         [] { FindComponent<LMF_GameController>()->ShowLevelFailed(); },
         {"LevelFailed"},
         false,
         nullptr},
    };
    BeginShift(GameMode::ChallengingMode);
    const Guest guest = player.AwaitGuest();
    player.InteractWith("Spray");
    player.AimAt(Camera::Main()->Owner().Position() - kRight);
    player.Use();
    for (const auto& [panel, open, ownSounds, pausesTheMusic, close] : panels) {
        SCOPED_TRACE(panel);
        for (const Ref<BeeController>& bee : BeeSwarmManager::instance()->allBees) bee->FlyToNPC(guest->Owner());
        RunFor(0.5);
        ASSERT_EQ(Heard(loops), loops);
        const std::string tune = Tune();
        ASSERT_NE(tune, "");
        std::map<std::string, int> starts;
        for (const std::string& sound : {loops[0], loops[1], tune}) starts[sound] = TimesHeard(sound);

        open();
        EXPECT_EQ(Heard(ownSounds), ownSounds);
        RunFor(2);
        EXPECT_THAT(Heard(loops), testing::IsEmpty());
        EXPECT_EQ(Tune(), pausesTheMusic ? "" : tune);
        if (!close) break;

        close();
        RunFor(0.5);
        EXPECT_EQ(Heard(loops), loops);
        EXPECT_EQ(Tune(), tune);
        for (const auto& [sound, times] : starts) EXPECT_EQ(TimesHeard(sound), times) << sound << " began again";
    }
}

// A key pressed under the pause was meant for it: held on past the resume, it walks nobody until it has been let go.
TEST_F(Panels, AKeyPressedUnderThePauseCountsOnlyOnceItHasBeenLetGo) {
    BeginShift();
    player.AwaitGuest();
    const Vec3 feet = Feet();
    player.Press(Key::Escape);
    host->Send(KeyEvent{Key::W, true});
    Step();
    player.Press(Key::Escape);
    RunFor(1);
    EXPECT_FALSE(IsShown("PauseScreen"));
    EXPECT_LT(glm::distance(Feet(), feet), 0.01f);

    host->Send(KeyEvent{Key::W, false});
    Step();
    player.Hold(Key::W, 0.5);
    EXPECT_GT(glm::distance(Feet(), feet), 0.2f);
}

// A stick held on through the pause was the player's walk, however it trembles under it; one pushed from rest under the
// pause was meant for the pause.
TEST_F(Panels, AStickHeldThroughThePauseWalksOnAndOnePushedUnderItWaitsToBeLetGo) {
    BeginShift();
    player.AwaitGuest();
    const auto stick = [&](Vec2 tilt) {
        host->Send(GamepadStickEvent{GamepadStick::Left, tilt});
        Step();
    };
    stick({0, 1});
    player.Press(Key::Escape);
    stick({0, 0.999f});
    player.Press(Key::Escape);
    Vec3 feet = Feet();
    RunFor(0.5);
    EXPECT_GT(glm::distance(Feet(), feet), 0.5f);

    // Back from the desk, which the walk has reached.
    stick({});
    player.Press(Key::Escape);
    stick({0, -1});
    player.Press(Key::Escape);
    stick({0, -0.999f});
    feet = Feet();
    RunFor(0.5);
    EXPECT_LT(glm::distance(Feet(), feet), 0.01f);
    stick({});
    stick({0, -1});
    RunFor(0.5);
    EXPECT_GT(glm::distance(Feet(), feet), 0.5f);
}

// A finger or the mouse that is down on the view or the stick as a panel comes up is the panel's from then on: what it
// does under the panel moves nothing, then or after the resume, and only a new press acts on the world again.
class PanelsUnderAHeldPointer : public Panels, public testing::WithParamInterface<Player::Hands> {
protected:
    PanelsUnderAHeldPointer() { player.hands = GetParam(); }

    static float Yaw() { return EulerAngles(FindNamed("Player")->Rotation()).y; }
    static float DegreesTurnedSince(float yaw) { return std::abs(std::remainder(Yaw() - yaw, 360.f)); }

    void Point(PointerEvent::Phase phase, Vec2 at) {
        host->Send(PointerEvent{phase, at, GetParam() == Player::Hands::Touch ? 0 : PointerEvent::kMouse});
        Step();
    }
    // 240 pixels in small steps, over two seconds.
    void DragOn(Vec2& at, Vec2 way) {
        for (int step = 0; step < 24; ++step) {
            at += way * 10.f;
            Point(PointerEvent::Phase::Move, at);
            RunFor(2.0 / 24);
        }
    }

    const struct {
        std::string_view panel;
        std::function<void()> open, close;
    } panels[2] = {
        {"the pause, by Esc", [&] { player.Press(Key::Escape); }, [&] { player.Press(Key::Escape); }},
        // It cannot be closed, so it comes last.
        {"the failed shift", [] { FindComponent<LMF_GameController>()->ShowLevelFailed(); }, nullptr},
    };
};

TEST_P(PanelsUnderAHeldPointer, ADragOnTheViewTurnsNothingBehindThePanelNorAfterIt) {
    BeginShift();
    player.AwaitGuest();
    const Vec2 middle = Vec2(host->ScreenSize()) / 2.f;
    for (const auto& [panel, open, close] : panels) {
        SCOPED_TRACE(panel);
        Vec2 at = middle;
        Point(PointerEvent::Phase::Down, at);
        DragOn(at, {0.1f, 0});
        RunFor(1);
        const float yaw = Yaw();
        open();
        DragOn(at, {1, 0});
        Point(PointerEvent::Phase::Up, at);
        EXPECT_LT(DegreesTurnedSince(yaw), 0.5f);
        if (!close) break;

        close();
        RunFor(1);
        EXPECT_LT(DegreesTurnedSince(yaw), 0.5f);
        player.Drag(middle, middle + Vec2(100, 0));
        RunFor(1);
        EXPECT_NEAR(DegreesTurnedSince(yaw), 35, 5);
    }
}

TEST_P(PanelsUnderAHeldPointer, AFingerOnTheStickWalksNobodyBehindThePanelNorAfterIt) {
    BeginShift();
    player.AwaitGuest();
    const Vec2 stick = *Reachable("Stick");
    for (const auto& [panel, open, close] : panels) {
        SCOPED_TRACE(panel);
        Vec2 at = stick;
        Point(PointerEvent::Phase::Down, at);
        DragOn(at, {0, 0.5f});
        open();
        Vec3 feet = Feet();
        DragOn(at, {0.5f, 0});
        EXPECT_LT(glm::distance(Feet(), feet), 0.01f);
        if (!close) break;

        // Still held as the game runs again.
        close();
        feet = Feet();
        RunFor(1);
        EXPECT_LT(glm::distance(Feet(), feet), 0.01f);
        // Back from the desk, which the walk has reached.
        Point(PointerEvent::Phase::Up, at);
        Point(PointerEvent::Phase::Down, stick);
        Point(PointerEvent::Phase::Move, stick - Vec2(0, 120));
        RunFor(0.5);
        Point(PointerEvent::Phase::Up, stick - Vec2(0, 120));
        EXPECT_GT(glm::distance(Feet(), feet), 0.5f);
    }
}

// The app goes away with the mouse or a finger down on the view or on the stick, which is let go there, where the game
// cannot see. Back in the game, what that pointer does turns nothing and walks nobody, and only a new press acts.
TEST_P(PanelsUnderAHeldPointer, APressLetGoWhileTheAppIsAwayActsNoMoreOnItsReturn) {
    BeginShift();
    player.AwaitGuest();
    const struct {
        std::string_view place;
        Vec2 start, way;
    } places[] = {
        {"the view", Vec2(host->ScreenSize()) / 2.f, {0.1f, 0}},
        // A slow walk along the desk.
        {"the stick", *Reachable("Stick"), {0.04f, 0}},
    };
    for (const auto& [place, start, way] : places) {
        SCOPED_TRACE(place);
        Vec2 at = start;
        Point(PointerEvent::Phase::Down, at);
        DragOn(at, way);
        player.LeaveTheApp();
        RunFor(1);
        const float yaw = Yaw();
        const Vec3 feet = Feet();
        DragOn(at, {1, 0});
        RunFor(1);
        EXPECT_LT(DegreesTurnedSince(yaw), 0.5f);
        EXPECT_LT(glm::distance(Feet(), feet), 0.01f);
    }
    const float yaw = Yaw();
    player.Drag(places[0].start, places[0].start + Vec2(100, 0));
    RunFor(1);
    EXPECT_NEAR(DegreesTurnedSince(yaw), 35, 5);
}

INSTANTIATE_TEST_SUITE_P(, PanelsUnderAHeldPointer,
                         testing::Values(Player::Hands::Touch, Player::Hands::KeyboardAndMouse),
                         [](const auto& hands) { return std::string(NameOf(hands.param)); });

// A tool put back just before the pause does not come back to hand under it, whenever the key is pressed.
TEST_F(Panels, TheAimComesBackOnlyOnceTheGameRunsAgain) {
    BeginShift();
    player.AwaitGuest();
    for (const double secondsToF : {0.3, 0.5, 0.55, 0.6, 1.0}) {
        SCOPED_TRACE(secondsToF);
        player.InteractWith("X-ray");
        Await("the x-ray in hand", [] { return FindComponent<XrayActionHandler>()->IsHeld(); });
        const double thrown = Time::RealNow();
        player.Press(Key::E);
        player.Press(Key::Escape);
        RunFor(secondsToF - (Time::RealNow() - thrown));
        player.Press(Key::F);
        RunFor(1);
        EXPECT_THAT(InHand(), testing::IsEmpty());
        EXPECT_FALSE(InteractionHandler::Instance()->Focused());

        player.Press(Key::Escape);
        RunFor(0.6);
        EXPECT_THAT(InHand(), testing::IsEmpty());
        EXPECT_TRUE(InteractionHandler::Instance()->Focused());
    }
}

// The end of the onboarding holds the game, and the pause that can still be reached over it gives back its own hold
// only.
TEST_F(Panels, AResumeOverTheEndOfTheOnboardingLetsNoTimeLoose) {
    ASSERT_FALSE(Files::Write(Files::InDataFolder("SavedGame.json"), R"({"isOnBoarded":false})"));
    BeginShiftWithAds();
    RefuseUntilTheEnd();
    const struct {
        std::string_view way;
        std::function<void()> pauseAndResume;
    } ways[] = {
        {"by the controls, a frame apart",
         [&] {
             player.Tap("Pause");
             Step();
             if (IsShown("CloseAd")) player.CloseAd();
             player.Tap("Resume");
         }},
        {"by Esc twice, half a second apart",
         [&] {
             player.Press(Key::Escape);
             RunFor(0.5);
             if (IsShown("CloseAd")) player.CloseAd();
             if (IsShown("PauseScreen")) player.Press(Key::Escape);
         }},
    };
    for (const auto& [way, pauseAndResume] : ways) {
        SCOPED_TRACE(way);
        pauseAndResume();
        RunFor(1);
        if (IsShown("CloseAd")) player.CloseAd();
        ASSERT_FALSE(IsShown("PauseScreen"));
        const std::string countdown = Countdown();
        const int adsAskedFor = TimesLogged("Showing ad now.");
        const Vec3 feet = Feet();

        TryEveryAction();
        RunFor(130);
        EXPECT_TRUE(IsShown("Start the shift"));
        EXPECT_LT(Time::Scale(), 1);
        EXPECT_TRUE(ReadsAsPaused());
        EXPECT_EQ(Countdown(), countdown);
        EXPECT_EQ(TimesLogged("Showing ad now."), adsAskedFor);
        EXPECT_FALSE(IsShown("CloseAd"));
        EXPECT_THAT(InHand(), testing::IsEmpty());
        EXPECT_LT(glm::distance(Feet(), feet), 0.01f);
    }
    player.Tap("Start the shift");
    AwaitScene("GamePlay");
    player.AwaitGuest();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(ReadsAsPaused());
}

}  // namespace
