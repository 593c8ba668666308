/*
 * Drives a first-person player with raw key, gamepad and pointer events and checks the input
 * events raised, the walk, the jump and the view. The fixture registers a scene with ground, a
 * look pad and a body, and loads it before the test body runs. Tests send input through the host,
 * let frames pass, and then measure the body or the eyes. Two tests use the input wrapper
 * directly, with a second controller as the target of its callbacks.
 */
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerMovement.h"
#include "game/tools/TollmereGameManager.h"
#include "tests/support/RunTest.h"
#include "tests/support/Spatial.h"

namespace {

using testing::ElementsAre;
using Pointer = PointerEvent::Phase;

// A player on open ground. The whole screen takes pointers, but only its right half starts a look.
class FirstPerson : public RunTest {
protected:
    // The scene's builder reads the fixture's members when it runs, so a test can change startYaw
    // or startPitch and call Enter again. From then on body and eyes refer to the new scene's
    // objects.
    FirstPerson() {
        SceneManager::Register({"Yard", [this] { Build(); }});
        Enter();
    }

    void Build() {
        AddGround();
        Object& hud = Object::Create("Hud");
        hud.Add<Canvas>();
        Object& pad = hud.AddChild("Look");
        pad.Add<Image>();
        auto& look = pad.Add<CharacterControllerRotation>();
        look.touchImage = pad.AddChild("Area").Add<RectTransform>().Stretch();
        look.touchImage->anchorMin.x = 0.5f;

        body = Object::Create("Officer", {}, {0, startYaw, 0});
        look.cameraTarget = eyes = body->AddChild("Eyes", {0, 1.65f, 0}, {startPitch, 0, 0});
        body->Add<CharacterController>();
        body->Add<PlayerController>();
        body->Add<PlayerMovement>().characterRotation = look;
    }

    void Enter() {
        SceneManager::Load("Yard");
        Step(3);
    }
    void Hold(Key key, bool down = true) { host->Send(KeyEvent{key, down}); }
    void Point(Pointer phase, Vec2 position, int finger = 0) { host->Send(PointerEvent{phase, position, finger}); }

    // Waits a second for the speed to settle, then measures over six frames. The factor 10 takes
    // those frames as a tenth of a second, which holds at 60 frames a second: 0.4 metres covered
    // gives 4 metres a second.
    Vec3 SettledVelocity() {
        RunFor(1);
        const Vec3 before = body->Position();
        Step(6);
        return (body->Position() - before) * 10.f;
    }
    // Pitch and yaw, once the smoothing has caught up.
    Vec3 SettledView() {
        RunFor(1.5);
        return EulerAngles(eyes->Rotation());
    }

    float startYaw = 0, startPitch = 0;
    Ref<Object> body, eyes;
};

TEST_F(FirstPerson, EachControlRaisesItsEventsOncePerPress) {
    PlayerController& input = *PlayerController::Instance();
    input.Init();
    std::vector<std::string> raised;
    const auto record = [&](Event<>& event, const char* name) {
        // The name is captured by value, because the parameter is gone by the time the event is
        // raised.
        event.Subscribe([&raised, name] { raised.push_back(name); });
    };
    record(input.OnJumpEvent, "jump");
    record(input.OnJumpCancelledEvent, "jump off");
    record(input.OnSprintEvent, "sprint");
    record(input.OnSprintCancelledEvent, "sprint off");
    record(input.OnInteractWith, "interact");
    record(input.OnThrowEvent, "throw");
    record(input.OnUseEvent, "use");
    record(input.OnTapEvent, "tap");

    // These presses and releases are all sent before a frame runs, so a key that goes down and up
    // within one frame must still raise both of its events, in order.
    for (const Key key : {Key::Space, Key::LeftShift, Key::F, Key::E, Key::Q}) {
        Hold(key);
        Hold(key, false);
    }
    host->Send(GamepadButtonEvent{GamepadButton::South, true});
    host->Send(GamepadButtonEvent{GamepadButton::RightTrigger, true});
    Point(Pointer::Down, {5, 5});
    Point(Pointer::Up, {5, 5});
    // The mouse is not released here, so its tap must come from the press. The finger's press and
    // release together make one tap.
    Point(Pointer::Down, {5, 5}, PointerEvent::kMouse);
    Step(5);
    EXPECT_THAT(raised, ElementsAre("jump", "jump off", "sprint", "sprint off", "interact", "throw", "use", "jump",
                                    "sprint", "tap", "tap"));
}

TEST_F(FirstPerson, ACallbackTargetIsRegisteredOnceAndCanBeRemoved) {
    PlayerController& target = Object::Create("Second").Add<PlayerController>();
    int uses = 0;
    target.OnUseEvent.Subscribe([&] { ++uses; });
    PlayerInputs inputs;
    inputs.asset->SetEnabled(true);
    const auto use = [&] {
        Hold(Key::Q);
        Hold(Key::Q, false);
        Step();
    };
    inputs.PlayerInput.AddCallbacks(target);
    // Registering the target again must not double its calls. The first press counts 1 and the
    // press after SetCallbacks(nullptr) adds nothing, which leaves the total at 1.
    inputs.PlayerInput.AddCallbacks(target);
    use();
    inputs.PlayerInput.SetCallbacks(nullptr);
    use();
    EXPECT_EQ(uses, 1);
    EXPECT_EQ(inputs.NewControlSchemeScheme().bindingGroup, "New Control Scheme");
    EXPECT_EQ(inputs.asset->FindBinding("<Keyboard>/a")->name, "left");
    EXPECT_FALSE(Logged("no input control"));
}

TEST_F(FirstPerson, TheWrapperSwitchesAndFiltersItsActionsThroughTheAsset) {
    PlayerController& target = Object::Create("Second").Add<PlayerController>();
    int uses = 0;
    target.OnUseEvent.Subscribe([&] { ++uses; });
    PlayerInputs inputs;
    inputs.PlayerInput.SetCallbacks(target);
    // Returns the difference made by one press and release of Q, so that a check does not depend
    // on the presses before it.
    const auto usesOfAPress = [&] {
        const int before = uses;
        Hold(Key::Q);
        Hold(Key::Q, false);
        Step();
        return uses - before;
    };
    inputs.Enable();
    EXPECT_TRUE(inputs.PlayerInput.IsEnabled());
    EXPECT_EQ(usesOfAPress(), 1);

    // No binding belongs to a group.
    inputs.SetBindingMask(inputs.NewControlSchemeScheme().bindingGroup);
    EXPECT_EQ(usesOfAPress(), 0);
    // An empty mask lifts the filter again, so the zero that follows is due to the device list
    // alone.
    inputs.SetBindingMask(std::nullopt);
    // Q is on the keyboard. A list with just the gamepad silences it, and a list with both lets it
    // through again.
    inputs.SetDevices(std::vector<std::string>{"<Gamepad>"});
    EXPECT_EQ(usesOfAPress(), 0);
    inputs.SetDevices(std::vector<std::string>{"<Keyboard>", "<Gamepad>"});
    EXPECT_EQ(usesOfAPress(), 1);
    inputs.PlayerInput.Disable();
    EXPECT_EQ(usesOfAPress(), 0);
    // Enabling the wrapper first undoes the Disable of PlayerInput above, so the next zero must
    // come from the wrapper's own Disable.
    inputs.Enable();
    inputs.Disable();
    EXPECT_EQ(usesOfAPress(), 0);

    InputAction& use = inputs.PlayerInput[PlayerInputs::Action::Use];
    EXPECT_EQ(inputs.FindAction("Use"), &use);
    // The same lookup takes an action's id as well as its name.
    EXPECT_EQ(inputs.FindAction("0eb5cf43-7157-462c-9cea-cb156ee915c4"), &use);
    EXPECT_FALSE(inputs.FindAction("Dance"));
    EXPECT_TRUE(inputs.Contains(use));
    // A fresh wrapper has an action of the same name, but it is another object: Contains goes by
    // identity.
    EXPECT_FALSE(inputs.Contains(PlayerInputs().PlayerInput[PlayerInputs::Action::Use]));
    EXPECT_EQ(inputs.Actions().size(), 8u);
    EXPECT_EQ(inputs.ControlSchemes().size(), 1u);
    EXPECT_EQ(std::ranges::count(inputs.Bindings(), "<Keyboard>/e", &InputBinding::path), 1);
    inputs.Dispose();
    EXPECT_FALSE(inputs.asset);
}

TEST_F(FirstPerson, WalksSprintsAndWalksOnWhenSprintIsReleased) {
    EXPECT_EQ(body->tag, "Player");
    Hold(Key::W);
    EXPECT_THAT(SettledVelocity(), IsNear(Vec3(0, 0, 4), 0.01f));
    Hold(Key::LeftShift);
    EXPECT_THAT(SettledVelocity(), IsNear(Vec3(0, 0, 8), 0.01f));
    // W is still down, so letting go of sprint must fall back to the walking speed and not to a
    // standstill.
    Hold(Key::LeftShift, false);
    EXPECT_THAT(SettledVelocity(), IsNear(Vec3(0, 0, 4), 0.01f));
    Hold(Key::W, false);
    EXPECT_THAT(SettledVelocity(), IsNear(Vec3(), 0.01f));
}

TEST_F(FirstPerson, AGentleStickMovesAtFixedSpeeds) {
    // The tilt picks a fixed speed and does not scale it. If speed were proportional and 0.8 gave
    // 4, then 0.4 would give 2 and 0.25 would give 1.25, not the 1 and 0.5 expected here.
    for (const auto& [tilt, speed] : {std::pair{0.25f, 0.5f}, {0.4f, 1.f}, {0.8f, 4.f}}) {
        host->Send(GamepadStickEvent{GamepadStick::Left, {tilt, 0}});
        EXPECT_THAT(SettledVelocity(), IsNear(Vec3(speed, 0, 0), 0.01f));
    }
}

TEST_F(FirstPerson, JumpsTwoMetresAndAgainOnlyIfJumpIsHeldOnLanding) {
    Hold(Key::Space);
    // Under a gravity of 9.81 a rise of 2 metres takes the square root of 4 / 9.81, about 0.64
    // seconds, so the height is read near the top of the jump.
    RunFor(0.64);
    EXPECT_NEAR(body->Position().y, 2, 0.07f);
    // Pressed again in mid-air and kept down: the body must take off once more when it lands.
    Hold(Key::Space, false);
    Hold(Key::Space);
    RunFor(1.2);
    EXPECT_GT(body->Position().y, 2);

    Hold(Key::Space, false);
    Hold(Key::Space);
    // This mid-air press lasts two frames and is over before the landing, so it must not be stored
    // up for a second jump.
    Step(2);
    Hold(Key::Space, false);
    RunFor(1.2);
    EXPECT_NEAR(body->Position().y, 0, 0.001f);
}

TEST_F(FirstPerson, AThrowPutsTheToolAwayBeforeTheToolHearsOfIt) {
    Object& tool = Object::Create("Needle");
    Object::Create("Desk").Add<TollmereGameManager>().handObjects = {tool};
    std::vector<bool> inHand;
    // Records the tool's state at the moment the event arrives, since a look after the frame could
    // not tell which came first. The list also shows that the event came exactly once.
    PlayerController::Instance()->OnThrowEvent.Subscribe([&] { inHand.push_back(tool.IsActive()); });
    Hold(Key::E);
    Step();
    EXPECT_THAT(inHand, ElementsAre(false));
}

TEST_F(FirstPerson, DraggingTurnsTheViewAndTheWalkWithinThePitchLimits) {
    Point(Pointer::Down, {700, 100});
    // A pixel turns the view by 0.35 degrees: 90 / 0.35 pixels sideways make a yaw of 90, and 100
    // pixels upwards make a pitch of -35.
    Point(Pointer::Move, {700 + 90 / 0.35f, 200});
    EXPECT_THAT(SettledView(), IsNear(Vec3(-35, 90, 0), 0.1f));
    // From the start of the drag this is 600 pixels up, or 210 degrees, and the pitch stops at
    // -60.
    Point(Pointer::Move, {700 + 90 / 0.35f, 700});
    EXPECT_NEAR(SettledView().x, -60, 0.1f);
    // With the yaw at 90, forward is along x, so the walk must follow the view.
    Hold(Key::W);
    EXPECT_THAT(SettledVelocity(), IsNear(Vec3(4, 0, 0), 0.01f));
}

TEST_F(FirstPerson, OnlyOneFingerThatBeganInsideTheAreaTurnsTheView) {
    Point(Pointer::Down, {100, 100});
    Point(Pointer::Move, {900, 300});
    EXPECT_THAT(SettledView(), IsNear(Vec3(), 0.01f));
    // The first finger is still down, but having begun outside the area it must not block the
    // second, nor may its move and release end the second one's drag. The second finger's 100
    // pixels give a yaw of 35.
    Point(Pointer::Down, {1000, 100}, 1);
    Point(Pointer::Move, {200, 600});
    Point(Pointer::Up, {200, 600});
    Point(Pointer::Move, {1100, 100}, 1);
    EXPECT_THAT(SettledView(), IsNear(Vec3(0, 35, 0), 0.1f));
}

TEST_F(FirstPerson, ANewSceneKeepsItsOwnStartingViewAndTakesOverAHeldKey) {
    Hold(Key::W);
    startYaw = 90;
    startPitch = 10;
    // W was sent before this load and is not sent again, so the new body must find out for itself
    // that the key is down. It walks along x because it starts with a yaw of 90.
    Enter();
    EXPECT_THAT(SettledView(), IsNear(Vec3(10, 90, 0), 0.01f));
    EXPECT_THAT(SettledVelocity(), IsNear(Vec3(4, 0, 0), 0.01f));
}

}  // namespace
