/*
 * Feeds raw key, pointer, stick and wheel events to the host and checks what comes out as actions
 * and through the Input queries. The fixture loads a small action map, subscribes to its two
 * actions and records the latest movement and the sequence of phases. Events sent together fall
 * within one frame, and a test separates frames by sending again or stepping. Several tests place
 * a suspension or a time hold between a press and its release, to settle which input still counts
 * afterwards.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/input/InputActionAsset.h"
#include "tests/support/RunTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Pointer = PointerEvent::Phase;

// Move takes either a composite of keys, which here has no left part, or the stick. Fire can be
// held by four controls at once, and of these just the F key belongs to the group Desk.
constexpr std::string_view kMap = R"({"maps": [{"name": "Test", "actions": [
    {"name": "Move", "type": "Value", "initialStateCheck": true, "bindings": [
        {"path": "2DVector", "parts": [{"name": "up", "path": "<Keyboard>/w"}, {"name": "down", "path": "<Keyboard>/s"},
                                       {"name": "right", "path": "<Keyboard>/d"}]},
        {"path": "<Gamepad>/leftStick"}]},
    {"name": "Fire", "bindings": [{"path": "<Keyboard>/f", "groups": ["Desk"]}, {"path": "<Gamepad>/buttonSouth"},
                                  {"path": "<Touchscreen>/Press"}, {"path": "<Mouse>/leftButton"}]}]}]})";

class InputActions : public RunTest {
protected:
    InputActions() {
        asset->FindAction("Move")->changed.Subscribe([this](const ActionContext& context) { move = context.value; });
        asset->FindAction("Fire")->changed.Subscribe(
            [this](const ActionContext& context) { fire.push_back(context.phase); });
        // Enabled after both handlers are in place, so that they hear whatever enabling may raise.
        asset->SetEnabled(true);
    }

    void Send(std::initializer_list<InputEvent> events) {
        // All events are queued before the single step, so a press and its release in one call
        // share a frame.
        for (const InputEvent& event : events) host->Send(event);
        Step();
    }
    // Counts since the fixture was made or fire was last cleared, not since the last Send.
    int TimesFired() const { return static_cast<int>(std::ranges::count(fire, ActionPhase::Performed)); }

    std::shared_ptr<InputActionAsset> asset = InputActionAsset::FromJson(kMap);
    Vec2 move;
    std::vector<ActionPhase> fire;
};

TEST_F(InputActions, APressAndReleaseWithinOneFrameGoesThroughAllPhases) {
    Send({KeyEvent{Key::F, true}, KeyEvent{Key::F, false}});
    EXPECT_THAT(fire, ElementsAre(ActionPhase::Started, ActionPhase::Performed, ActionPhase::Cancelled));
    EXPECT_TRUE(Input::WasPressed(Key::F));
    EXPECT_FALSE(Input::IsHeld(Key::F));
    // WasPressed holds for the frame of the press, even if the key is already up again, and one
    // more step ends it.
    Step();
    EXPECT_FALSE(Input::WasPressed(Key::F));
}

TEST_F(InputActions, AButtonIsHeldUntilItsLastControlIsReleased) {
    // South goes down before F comes up, so the action is never without a held control: there is
    // no Cancelled, and no second Started for the second control.
    Send({KeyEvent{Key::F, true}, GamepadButtonEvent{GamepadButton::South, true}, KeyEvent{Key::F, false}});
    EXPECT_THAT(fire, ElementsAre(ActionPhase::Started, ActionPhase::Performed));
}

TEST_F(InputActions, KeysMakeAUnitVectorAndOppositesCancel) {
    // Up and right together would have length 1.414; scaled to length 1, each component is 0.707.
    Send({KeyEvent{Key::W, true}, KeyEvent{Key::D, true}});
    EXPECT_NEAR(move.x, 0.707f, 0.001f);
    EXPECT_NEAR(move.y, 0.707f, 0.001f);
    // W is still down from the first call, so S cancels it, and with D released nothing remains.
    Send({KeyEvent{Key::D, false}, KeyEvent{Key::S, true}});
    EXPECT_EQ(move, Vec2());
}

TEST_F(InputActions, AStickHasADeadZoneAtBothEnds) {
    // A tilt of 0.1 still counts as rest and 0.95 already as full, while 0.525 in between comes
    // out as 0.5.
    for (const auto& [tilt, expected] : {std::pair{0.1f, 0.f}, {0.525f, 0.5f}, {0.95f, 1.f}}) {
        Send({GamepadStickEvent{GamepadStick::Left, {tilt, 0}}});
        EXPECT_NEAR(move.x, expected, 0.001f);
    }
}

TEST_F(InputActions, OnScreenControlsActBesideTheRealOnes) {
    Input::SetVirtualKey(Key::F, true);
    Input::SetVirtualStick({0, -1});
    // A real stick that rests slightly off centre must not push aside the virtual one; 0.01 is
    // well inside the dead zone.
    Send({GamepadStickEvent{GamepadStick::Left, {0.01f, 0}}});
    EXPECT_EQ(TimesFired(), 1);
    EXPECT_EQ(move, Vec2(0, -1));
}

TEST_F(InputActions, SuspensionCancelsWhatIsHeldAndLeavesNothingStuck) {
    Send({KeyEvent{Key::F, true}, KeyEvent{Key::W, true}, KeyEvent{Key::D, true}});
    Input::SetVirtualStick({-1, 0});
    {
        // Lasts until the end of the block, and its destructor ends the suspension.
        const Application::Suspension advertisement;
        Step();
        EXPECT_EQ(fire.back(), ActionPhase::Cancelled);
        EXPECT_EQ(move, Vec2());
        // The changes made under the suspension are still noted: D and F are released, then F goes
        // down anew.
        Send({KeyEvent{Key::D, false}, KeyEvent{Key::F, false}, KeyEvent{Key::F, true}});
    }
    Step();
    // W was held throughout and goes on. D was let go meanwhile, or the movement would be
    // diagonal, and the virtual stick has been dropped. F went down under the suspension, so it
    // has not fired a second time.
    EXPECT_EQ(move, Vec2(0, 1));
    EXPECT_EQ(TimesFired(), 1);
    // F has to come up before it can act again; its new press within the same frame then counts as
    // the second firing.
    Send({KeyEvent{Key::W, false}, KeyEvent{Key::F, false}, KeyEvent{Key::F, true}});
    EXPECT_EQ(move, Vec2());
    EXPECT_EQ(TimesFired(), 2);
}

// As under a full-screen ad, which is closed while they are still held.
TEST_F(InputActions, WhatIsPressedUnderASuspensionCountsOnlyOnceItHasBeenLetGo) {
    {
        const Application::Suspension advertisement;
        Send({KeyEvent{Key::W, true}, KeyEvent{Key::F, true}, GamepadStickEvent{GamepadStick::Left, {0, -1}}});
        Send({PointerEvent{Pointer::Down, {10, 10}, 0}});
    }
    // Moving the stick or the finger on, without letting go, does not turn it into fresh input.
    Send({GamepadStickEvent{GamepadStick::Left, {0.8f, 0}}, PointerEvent{Pointer::Move, {20, 10}, 0}});
    EXPECT_EQ(move, Vec2());
    EXPECT_EQ(TimesFired(), 0);

    // Letting go clears the block without firing anything, and the presses that follow count as
    // usual.
    Send({KeyEvent{Key::W, false}, KeyEvent{Key::F, false}, GamepadStickEvent{GamepadStick::Left, {}},
          PointerEvent{Pointer::Up, {20, 10}, 0}});
    EXPECT_EQ(TimesFired(), 0);
    Send({KeyEvent{Key::W, true}, KeyEvent{Key::F, true}});
    EXPECT_EQ(move, Vec2(0, 1));
    EXPECT_EQ(TimesFired(), 1);
}

// A movement that was under way before the pause or the ad is the player's, however the stick trembles meanwhile; one
// begun under it is not, wherever it goes after.
TEST_F(InputActions, AStickHeldThroughAHoldGoesOnAndOneMovedFromRestUnderItWaitsToBeLetGo) {
    const struct {
        std::string_view hold;
        // The shared pointer to void lets one loop handle two unrelated types. It remembers how to
        // destroy the real object, so reset() ends either kind of hold.
        std::function<std::shared_ptr<void>()> take;
    } holds[] = {
        {"a pause",
         [] {
             auto pause = std::make_shared<TimeHold>();
             pause->Hold(0.01f);
             return pause;
         }},
        {"a full-screen ad", [] { return std::make_shared<Application::Suspension>(); }},
    };
    for (const auto& [hold, take] : holds) {
        SCOPED_TRACE(hold);
        Send({GamepadStickEvent{GamepadStick::Left, {0, 1}}});
        std::shared_ptr<void> taken = take();
        // A changed value arrives during the hold, as from a trembling thumb, and must not be
        // taken for a new movement.
        Send({GamepadStickEvent{GamepadStick::Left, {0, 0.999f}}});
        taken.reset();
        Step();
        EXPECT_GT(move.y, 0.99f);
        Send({GamepadStickEvent{GamepadStick::Left, {0.1f, 1}}});
        EXPECT_GT(move.y, 0.99f);

        Send({GamepadStickEvent{GamepadStick::Left, {}}});
        taken = take();
        // This movement starts from rest while the hold is on, so it stays ignored after the hold
        // ends, until the stick has been back at rest.
        Send({GamepadStickEvent{GamepadStick::Left, {0, 1}}});
        taken.reset();
        Send({GamepadStickEvent{GamepadStick::Left, {0, 0.999f}}});
        EXPECT_EQ(move, Vec2());
        Send({GamepadStickEvent{GamepadStick::Left, {}}});
        Send({GamepadStickEvent{GamepadStick::Left, {0, 1}}});
        EXPECT_GT(move.y, 0.99f);
        // Brings the stick back to rest, so that the next kind of hold starts from the same state.
        Send({GamepadStickEvent{GamepadStick::Left, {}}});
    }
}

TEST_F(InputActions, AFilterKeepsOnlyItsGroupOrDevices) {
    asset->filter = {.group = "Desk"};
    Send({GamepadButtonEvent{GamepadButton::South, true}, GamepadButtonEvent{GamepadButton::South, false}});
    // Replaces the whole filter, so the group set above no longer applies; now the keyboard is
    // shut out and the gamepad let in.
    asset->filter = {.devices = {{"<Gamepad>"}}};
    Send({KeyEvent{Key::F, true}});
    EXPECT_THAT(fire, IsEmpty());
    Send({GamepadButtonEvent{GamepadButton::South, true}});
    EXPECT_EQ(TimesFired(), 1);
}

TEST_F(InputActions, AHandlerMayDropItsOwnAsset) {
    // The asset is dropped while its own event is being raised. The frame must still finish, and
    // Fire, although pressed in the same frame, is no longer told.
    asset->FindAction("Move")->changed.Subscribe([this](const ActionContext&) { asset.reset(); });
    Send({KeyEvent{Key::W, true}, KeyEvent{Key::F, true}});
    EXPECT_THAT(fire, IsEmpty());
}

TEST_F(InputActions, AllFingersAreListedInOrderButOnlyTheFirstIsPrimary) {
    // Fingers 7 and 8 show that the primary one is the first to go down, not a fixed number.
    // Finger 8 comes up while 7 is still down, so Fire is not cancelled. The wheel events are
    // added up, 1 + 2 = 3, and do not appear among the pointer events.
    Send({PointerEvent{Pointer::Down, {10, 20}, 7}, PointerEvent{Pointer::Down, {30, 40}, 8},
          PointerEvent{Pointer::Up, {30, 40}, 8}, WheelEvent{1}, WheelEvent{2}});
    ASSERT_EQ(Input::PointerEvents().size(), 3u);
    EXPECT_EQ(Input::PointerEvents()[1].pointer, 8);
    EXPECT_EQ(Input::PrimaryPress(), Vec2(10, 20));
    EXPECT_EQ(Input::Wheel(), 3);
    EXPECT_THAT(fire, ElementsAre(ActionPhase::Started, ActionPhase::Performed));
}

// As when the window lost the focus with the button or a finger down, and it was let go over another window. The next
// press is the primary one, whichever finger makes it.
TEST_F(InputActions, APressCalledOffLetsGoOfItsActionsAndOnlyANewPressActs) {
    for (const auto& [pressed, next] : {std::pair{PointerEvent::kMouse, PointerEvent::kMouse}, {0, 1}}) {
        SCOPED_TRACE(pressed);
        // Each round counts its own phases: three for the press called off, then a second
        // Performed for the new one.
        fire.clear();
        Send({PointerEvent{Pointer::Down, {10, 10}, pressed}});
        Send({PointerEvent{Pointer::Cancel, {10, 10}, pressed}});
        EXPECT_THAT(fire, ElementsAre(ActionPhase::Started, ActionPhase::Performed, ActionPhase::Cancelled));
        // A move after the cancel must not bring the press back to life.
        Send({PointerEvent{Pointer::Move, {30, 10}, pressed}});
        EXPECT_EQ(Input::PrimaryPress(), std::nullopt);
        EXPECT_EQ(fire.size(), 3u);

        Send({PointerEvent{Pointer::Down, {40, 10}, next}});
        EXPECT_EQ(Input::PrimaryPress(), Vec2(40, 10));
        EXPECT_EQ(TimesFired(), 2);
        Send({PointerEvent{Pointer::Up, {40, 10}, next}});
    }
}

// The text is valid JSON, but a number stands where the list of maps belongs.
TEST_F(InputActions, DamagedTextGivesNoAsset) { EXPECT_EQ(InputActionAsset::FromJson(R"({"maps": 3})"), nullptr); }

}  // namespace
