/*
 * Plays whole shifts at the desk through a simulated player and checks how guests, guard, door,
 * coins and screens respond. Shift covers decisions and their timing: a test begins a run, waits
 * for a guest, decides, and lets the guest vanish before it reads the counters. Walking covers
 * movement, with keys, gamepad and touch behind one set of functions. Short runs on either side of
 * an event bracket the moment at which it happens.
 */
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/ChildPlacer.h"
#include "engine/ui/Label.h"
#include "game/guests/WrongDecisionHandler.h"
#include "game/tools/SecurityGuardBehaviour.h"
#include "kit/save/SaveData.h"
#include "tests/scenes/DeskTest.h"
#include "tests/support/Spatial.h"

namespace {

class Shift : public DeskTest {
protected:
    // Guests are judged as they vanish.
    void AwaitGone(const Guest& guest) {
        Await("the guest to be gone", [&] { return !guest; });
        Step(2);
    }
    void AdmitWrongly() {
        const Guest guest = GuestWho(&HotelRules::isHavingDangerousItem);
        player.Admit();
        AwaitGone(guest);
    }
    static bool IsDoorOpen() { return Line().doorHandler->doorPartB->Forward().x > 0.5f; }
    static int GuestCount() { return static_cast<int>(FindAllTagged("Npc").size()); }

    // How far a drag of a hundred pixels turns the view.
    float DegreesOfADrag() {
        const auto yaw = [] { return EulerAngles(Camera::Main()->Owner().Rotation()).y; };
        const float before = yaw();
        player.Drag({600, 400}, {700, 400});
        RunFor(1.5);
        // The remainder takes the shorter way round: from 350 to 25 degrees the difference is
        // -325, which becomes 35. A turn has to stay below 180 degrees to be measured rightly.
        return std::remainder(yaw() - before, 360.f);
    }
};

TEST_F(Shift, AGuestSpeaksWhileWalkingUpAndTheDeskIsLitASecondAfterTheTurn) {
    BeginShift();
    // With the 0.3 below, this brackets the first arrival between 4.8 and 5.1 s.
    RunFor(4.8);
    EXPECT_FALSE(CurrentGuest());
    EXPECT_EQ(GuestCount(), 10);
    RunFor(0.3);
    EXPECT_TRUE(ScreenSays("Hi, My name is " + UpperCase(OnCurrentGuest<NpcHotelViolationsHandler>()->NamePassport)));
    EXPECT_FALSE(FindNamed("Bag"));

    Await("the bag", [] { return static_cast<bool>(FindNamed("Bag")); });
    EXPECT_THAT(CurrentGuest()->Position(), IsNear(Line().player->Position(), 0.25f));
    EXPECT_THAT(CurrentGuest()->Forward(), IsNear(-kForward, 0.02f));
    // The button must wake between 0.9 and 1.1 s from here.
    RunFor(0.9);
    EXPECT_FALSE(Hub().acceptButton->CanInteract());
    RunFor(0.2);
    EXPECT_TRUE(Hub().acceptButton->CanInteract());
}

TEST_F(Shift, ACleanAdmissionGoesThroughTheDoorAndEarnsCoins) {
    BeginShift(GameMode::ChallengingMode);
    while (player.AwaitGuest().hotelRules.isPassPortInValid) player.Refuse();
    // This is the guest whose passport ended the loop. Any other violations have to be cleared
    // before the admission, or it would not be a clean one.
    const Guest guest = player.AwaitGuest();
    player.ClearViolations();
    player.Admit();
    EXPECT_FALSE(IsShown("Dialogue"));
    EXPECT_TRUE(Eventually(IsDoorOpen, 6));
    AwaitGone(guest);
    // Coins stand at 100 in the tests where nothing is earned, so one clean admission adds 100.
    EXPECT_EQ(Shown("Coins")->GetInChildren<Label>()->Text(), "200");
    EXPECT_EQ(Line().wrongDecisionsCounter, 0);
    RunFor(3);
    EXPECT_FALSE(IsDoorOpen());
    EXPECT_EQ(GuestCount(), 10);

    BeginShift();
    EXPECT_EQ(SaveData::Instance().Coins, 200);
}

TEST_F(Shift, ARefusedGuestWalksOffAndIsNeverJudged) {
    BeginShift(GameMode::ChallengingMode);
    const Guest guest = GuestWho(&HotelRules::isHavingDangerousItem);
    player.Refuse();
    EXPECT_FALSE(FindNamed("Bag"));
    const Bounds nearThePlayer{{-2, -1, -3.9f}, {2, 1, -1.35f}};
    ASSERT_TRUE(Eventually([&] {
        const Vec3 place = guest->Owner().Position();
        // Clamping leaves a point unchanged just when it lies inside the box: (3, 0, -2) becomes
        // (2, 0, -2) and passes, while (0, 0, -2) stays as it is and fails. Each poll checks this,
        // so the way there counts, not just its end.
        EXPECT_NE(place, glm::clamp(place, nearThePlayer.min, nearThePlayer.max));
        return glm::distance(place, Line().rejectExit->Position()) < 3;
    }));
    EXPECT_FALSE(IsDoorOpen());
    AwaitGone(guest);
    EXPECT_EQ(Line().wrongDecisionsCounter, 0);
    EXPECT_EQ(SaveData::Instance().Coins, 100);
}

TEST_F(Shift, TheGuardPunchesTheGuestOverTheStreetAndReturnsToHisPost) {
    BeginShift(GameMode::ChallengingMode);
    const Guest guest = GuestWho(&HotelRules::isHavingDangerousItem);
    const Object& guard = *FindNamed("Guard");
    const Vec3 post = guard.Position(), spot = guest->Owner().Position();
    player.CallGuard();
    // The guard is beside the guest by 2.4 s, but the punch lands between then and 3.2 s.
    RunFor(2.4);
    EXPECT_LT(glm::distance(guard.Position(), spot), 1.5f);
    EXPECT_EQ(TimesHeard("Punch"), 0);
    RunFor(0.8);
    EXPECT_EQ(TimesHeard("Punch"), 1);
    EXPECT_GT(guest->Owner().Position().y, spot.y + 1);
    EXPECT_LT(guest->Owner().Position().x, spot.x - 2);

    player.AwaitGuest();
    EXPECT_FALSE(guest);
    EXPECT_THAT(guard.Position(), IsNear(post, 0.01f));
    EXPECT_EQ(Line().wrongDecisionsCounter, 0);
    player.CallGuard();
    RunFor(3);
    EXPECT_EQ(TimesHeard("Punch"), 2);
}

TEST_F(Shift, TheGuardKeepsToHisTimesFromTheCallWhenFramesComeLate) {
    BeginShift(GameMode::ChallengingMode);
    player.AwaitGuest();
    // Aiming is done while frames still have their usual length, so the long ones begin with the
    // key press.
    player.hands = Player::Hands::KeyboardAndMouse;
    player.FocusOn("Guard");
    const Ref<SkinnedMeshRenderer> figure = FindNamed("Guard")->Get<SecurityGuardBehaviour>()->_meshRenderer;
    // No step of 1, 1.6, 1.4 and 1 s ends on a frame, so each would be late if timed from the one before.
    host->frameSeconds = 0.15;
    // The press takes the first frame, so the figure must vanish on frame 27, at 4.05 s, the first
    // past 1 + 1.6 + 1.4 = 4 s. Rounding each step up to whole frames by itself would give 1.05 +
    // 1.65 + 1.5 = 4.2 s. The return falls on frame 34, the first past 5 s.
    player.Press(Key::F);
    Step(25);
    EXPECT_TRUE(figure->IsEnabled());
    Step();
    EXPECT_FALSE(figure->IsEnabled()) << "4.05 s after the call";
    Step(6);
    EXPECT_FALSE(figure->IsEnabled());
    Step();
    EXPECT_TRUE(figure->IsEnabled()) << "5.1 s after the call";
}

TEST_F(Shift, TheThirdWrongAdmissionFailsTheChallenge) {
    BeginShift(GameMode::ChallengingMode);
    const Label& count = *FindComponent<WrongDecisionHandler>()->wrongDecisionText;
    EXPECT_EQ(count.color, kGreen);
    for (const char* mistakes : {"1", "2"}) {
        AdmitWrongly();
        EXPECT_EQ(count.Text(), mistakes);
        EXPECT_EQ(count.color, kRed);
        EXPECT_FALSE(IsShown("LevelFailed"));
    }
    AdmitWrongly();
    EXPECT_TRUE(IsShown("LevelFailed"));
    // The third mistake does not read 3: the count is back at 0 once the challenge has failed.
    EXPECT_EQ(count.Text(), "0");
    EXPECT_EQ(SaveData::Instance().Coins, 100);

    player.Tap("Try again");
    player.AwaitGuest();
    RunFor(1);
    EXPECT_FALSE(IsShown("LevelFailed"));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Shift, TheClassicModeNeverFails) {
    BeginShift();
    for (int wrong = 0; wrong < 4; ++wrong) AdmitWrongly();
    EXPECT_EQ(TimesLogged("ClassicMode"), 4);
    EXPECT_FALSE(IsShown("LevelFailed"));
    EXPECT_FALSE(IsShown("Wrong decisions"));
}

TEST_F(Shift, AGuestWhomTheGuardIsRemovingLeavesOnlyOnce) {
    BeginShift();
    for (const char* control : {"Admit", "Refuse", "Guard"}) {
        SCOPED_TRACE(control);
        const Guest guest = player.AwaitGuest();
        const int punches = TimesHeard("Punch");
        player.CallGuard();
        PressInteractOn(control);
        ASSERT_EQ(CurrentGuest(), Ref(guest->Owner()));
        const Guest next = player.AwaitGuest();
        // Long enough for a second departure to show, which would move the line on past the next
        // guest.
        RunFor(15);
        EXPECT_EQ(Guest(player.AwaitGuest()), next);
        EXPECT_EQ(TimesHeard("Punch"), punches + 1);
        EXPECT_EQ(GuestCount(), 10);
    }
    // Neither count can be negative, so a sum of 0 rules out both sounds.
    EXPECT_EQ(TimesHeard("Admit") + TimesHeard("Refuse"), 0);
}

TEST_F(Shift, ADecisionOnAGuestWhoIsStillWalkingUpSetsNoDeskUp) {
    for (const char* control : {"Admit", "Refuse", "Guard"}) {
        SCOPED_TRACE(control);
        BeginShift();
        // Aiming comes before the guest arrives, so that just the key press falls within the last
        // steps.
        player.AimAt(*FindNamed(control));
        AwaitShown("Dialogue");
        const Ref<Object> hurried = CurrentGuest();
        Await("the last steps", [&] { return glm::distance(hurried->Position(), Line().player->Position()) < 1; });
        player.Press(Key::F);
        EXPECT_FALSE(IsShown("Dialogue"));

        Await("a bag", [] { return static_cast<bool>(FindNamed("Bag")); });
        ASSERT_TRUE(CurrentGuest());
        // The bag must belong to the next guest, not to the one already decided on.
        EXPECT_NE(CurrentGuest(), hurried);
        EXPECT_THAT(CurrentGuest()->Position(), IsNear(Line().player->Position(), 0.25f));
        RunFor(15);
        EXPECT_FALSE(hurried);
        EXPECT_EQ(TimesHeard("LuggagePoof"), 1);
    }
}

TEST_F(Shift, ThePauseHoldsTheLineUntilTheGameIsResumedOrRestarted) {
    BeginShift();
    player.Tap("Pause");
    // About four times the wait for a first guest, so a line that ran on would have brought one.
    RunFor(20);
    EXPECT_FALSE(CurrentGuest());
    player.Tap("Resume");
    const Guest guest = player.AwaitGuest();

    player.Press(Key::Escape);
    player.Tap("Restart");
    AwaitGone(guest);
    EXPECT_FALSE(CurrentGuest());
    EXPECT_EQ(GuestCount(), 10);
    EXPECT_TRUE(Eventually([] { return static_cast<bool>(CurrentGuest()); }, 5.1));
}

TEST_F(Shift, TheSensitivityReachesTheLookAtOnceAndInTheNextRun) {
    BeginShift();
    // At 0.35 degrees a pixel, 100 pixels turn the view by 35.
    EXPECT_NEAR(DegreesOfADrag(), 35, 0.1);
    player.Tap("Pause");
    player.Tap("Settings");
    RunFor(0.5);
    const Vec2 slider = PlacementOf(*Shown("Sensitivity")).ScreenRect().Center();
    player.Drag(slider, slider + Vec2(400, 0));
    player.Tap("Close");
    player.Tap("Resume");
    const float chosen = SaveData::Instance().sensitivity;
    EXPECT_GT(chosen, 0.5f);
    EXPECT_NEAR(DegreesOfADrag(), 100 * chosen, 0.1);

    BeginShift();
    EXPECT_NEAR(DegreesOfADrag(), 100 * chosen, 0.1);
}

// Keys, a gamepad and the on-screen controls.
class Walking : public DeskTest {
protected:
    Walking() {
        BeginShift();
        RunFor(0.5);
    }

    static Vec3 Feet() { return FindTagged("Player")->Position(); }

    // A press is a Down at the middle and a Move to the pushed point, a release an Up at that
    // point. Fingers are told apart by number, so a release must name the one that pressed.
    void Touch(std::string_view control, Vec2 push, bool down, int finger) {
        const Vec2 middle = PlacementOf(*Shown(control)).ScreenRect().Center();
        if (down) host->Send(PointerEvent{PointerEvent::Phase::Down, middle, finger});
        host->Send(PointerEvent{down ? PointerEvent::Phase::Move : PointerEvent::Phase::Up, middle + push, finger});
    }

    struct Device {
        const char* name;
        std::function<void(Vec2 direction, bool down)> move;
        std::function<void(bool down)> sprint, jump;
    };
    std::function<void(bool)> Sends(Key key) {
        return [this, key](bool down) { host->Send(KeyEvent{key, down}); };
    }
    std::function<void(bool)> Sends(GamepadButton button) {
        return [this, button](bool down) { host->Send(GamepadButtonEvent{button, down}); };
    }
    // These are set up before the constructor body begins the shift, but they merely store what to
    // send; host is used when one is called.
    const Device devices[3] = {
        {"keys",
         [this](Vec2 to, bool down) {
             // One key per direction, with x first: (1, 1) would press D alone, so the tests keep
             // to the axes.
             Sends(to.x > 0 ? Key::D : to.x < 0 ? Key::A : to.y > 0 ? Key::W : Key::S)(down);
         },
         Sends(Key::LeftShift), Sends(Key::Space)},
        {"gamepad",
         [this](Vec2 to, bool down) {
             host->Send(GamepadStickEvent{GamepadStick::Left, down ? to : Vec2()});
         },
         Sends(GamepadButton::RightTrigger), Sends(GamepadButton::South)},
        {"touch", [this](Vec2 to, bool down) { Touch("Stick", to * 100.f, down, 0); },
         [this](bool down) { Touch("Sprint", {}, down, 1); }, [this](bool down) { Touch("Jump", {}, down, 2); }},
    };

    // How far the player gets in that direction.
    float Walk(const Device& device, Vec2 direction, double seconds) {
        const Vec3 from = Feet();
        device.move(direction, true);
        RunFor(seconds);
        // The projection counts progress in the given direction alone: moving by (3, 0, 0.5) for
        // (1, 0) gives 3. It is read before the release, so slowing down adds nothing.
        const float metres = glm::dot(Feet() - from, Vec3(direction.x, 0, direction.y));
        device.move(direction, false);
        RunFor(1);
        return metres;
    }
};

TEST_F(Walking, EveryDeviceWalksSprintsAndJumps) {
    for (const Device& device : devices) {
        SCOPED_TRACE(device.name);
        Walk(device, {-1, 0}, 2);
        const float walked = Walk(device, {1, 0}, 0.25);
        EXPECT_GT(walked, 0.3f);
        // Going left again gives the sprint the same room as the walk it is compared with.
        Walk(device, {-1, 0}, 2);
        device.sprint(true);
        EXPECT_NEAR(Walk(device, {1, 0}, 0.25), 2 * walked, 0.1f);
        device.sprint(false);

        device.jump(true);
        RunFor(0.65);
        device.jump(false);
        EXPECT_NEAR(Feet().y, 2, 0.15f);
        RunFor(1);
        EXPECT_NEAR(Feet().y, 0, 0.1f);
    }
}

TEST_F(Walking, AStickThatIsHeldAsTheCloseUpHidesItLetsGo) {
    player.AwaitGuest();
    player.AimAtGuest();
    // No Up follows for this finger, so the release has to come from the stick being hidden.
    Touch("Stick", {0, -100}, true, 1);
    Step();
    player.Press(Key::F);
    ASSERT_TRUE(IsShown("Close-up"));
    const Vec3 before = Feet();
    RunFor(1);
    EXPECT_THAT(Feet(), IsNear(before, 0.1f));
}

TEST_F(Walking, NoRunningJumpClearsTheFence) {
    const Device& keys = devices[0];
    keys.sprint(true);
    keys.jump(true);
    for (const Vec2& direction : {Vec2(0, 1), Vec2(1, 0), Vec2(0, -1), Vec2(-1, 0), Vec2(0, 1)}) {
        // Letting go first makes a new press for each direction, while sprint stays held
        // throughout.
        keys.jump(false);
        keys.jump(true);
        EXPECT_LT(Walk(keys, direction, 3), 4);
        EXPECT_NEAR(Feet().y, 0, 0.1f);
    }
    EXPECT_LT(Feet().z, FindNamed("Desk")->Position().z);
}

}  // namespace
