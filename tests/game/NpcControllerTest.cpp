/*
 * Moves an animated guest over a navigation surface, by its own agent or by taps, and checks pace,
 * facing, gestures and clip changes. The fixture supplies the ground, the agent and the animator,
 * and the tests add the controller themselves. The agent plans the path, while the controller sets
 * the speed and feeds the animator's parameters. Tap tests also need a camera, because a tap is
 * sent as a point on the screen.
 */
#include "game/npc/NpcController.h"

#include "engine/core/Time.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/render/Camera.h"
#include "tests/support/RunTest.h"
#include "tests/support/Spatial.h"

using namespace NPC_Behaviour;

namespace {

AnimationClipPtr Clip(std::string name) { return std::make_shared<AnimationClip>(AnimationClip{std::move(name)}); }

// The second layer rests at weight 0 in a state without a motion, so a gesture becomes visible
// only when that weight is raised.
AnimatorControllerPtr Locomotion() {
    return std::make_shared<AnimatorController>(AnimatorController{
        .parameters = {{"Blend", ParameterType::Float},
                       {"Vel_x", ParameterType::Float},
                       {"Gesture1", ParameterType::Trigger},
                       {"Gesture2", ParameterType::Trigger}},
        .layers = {{.states = {{"Move", {{Clip("Idle")}}}}},
                   {.states = {{"Rest"}, {"Wave", {{Clip("Wave")}}}, {"Shrug", {{Clip("Shrug")}}}},
                    .transitions = {{.to = "Wave", .parameter = "Gesture1"}, {.to = "Shrug", .parameter = "Gesture2"}},
                    .weight = 0}}});
}

class GuestLocomotion : public RunTest {
protected:
    GuestLocomotion() {
        AddGround();
        Object::Create("Yard").Add<NavMeshSurface>(Bounds{{-10, -1, -10}, {10, 3, 10}});
    }

    // The agent and the animator are on the guest by now, so the controller finds both when it is
    // added.
    NpcController& Spawn(ControllerType type) { return guest.Add<NpcController>(type); }

    // Needs a main camera that has the point in view. Press and release go out together, and five
    // frames later the next tap follows, which is soon enough to count as a quick one.
    void Tap(Vec3 point, int times = 1) {
        const Vec2 onScreen = *Camera::Main()->WorldToScreen(point);
        for (int tap = 0; tap < times; ++tap) {
            host->Send(PointerEvent{PointerEvent::Phase::Down, onScreen});
            host->Send(PointerEvent{PointerEvent::Phase::Up, onScreen});
            Step(5);
        }
    }

    Object& guest = Object::Create("Guest");
    NavMeshAgent& agent = guest.Add<NavMeshAgent>();
    Animator& animator = guest.Add<Animator>(Locomotion());
};

TEST_F(GuestLocomotion, WalksAtItsOwnPaceFacingThePathAndThenIdles) {
    Spawn(ControllerType::AI);
    agent.SetDestination({6, 0, 0});
    RunFor(1);
    // A speed set from outside must not last: a second later the guest has to be back at 1.4.
    agent.speed = 3.5f;
    RunFor(1);
    EXPECT_THAT(agent.Velocity(), IsNear(guest.Forward() * 1.4f, 0.001f));
    EXPECT_THAT(guest.Forward(), IsNear(kRight, 0.02f));
    EXPECT_EQ(guest.Position(), agent.NextPosition());
    EXPECT_NEAR(animator.GetFloat("Blend"), -0.3f, 0.001f);
    EXPECT_NEAR(animator.GetFloat("Vel_x"), 6.4f, 0.001f);

    // Six units at 1.4 take about 4.3 seconds, so the guest has long arrived by now.
    RunFor(5);
    EXPECT_THAT(guest.Position(), IsNear(Vec3(6, 0, 0), 0.001f));
    EXPECT_TRUE(agent.isStopped);
    // At rest the parameters settle at 0.001, not at 0.
    EXPECT_FLOAT_EQ(animator.GetFloat("Blend"), 0.001f);
    EXPECT_FLOAT_EQ(animator.GetFloat("Vel_x"), 0.001f);

    // Arriving has stopped the agent, and a new destination must set it going again.
    agent.SetDestination({});
    EXPECT_TRUE(Eventually([&] { return guest.Position().x < 1; }));
}

TEST_F(GuestLocomotion, WithoutABlendParameterItWalksWithoutTurning) {
    // This controller has no parameters at all, so there is no blend to drive.
    animator.SetController(std::make_shared<AnimatorController>());
    Spawn(ControllerType::AI);
    agent.SetDestination({6, 0, 0});
    RunFor(1);
    EXPECT_EQ(agent.speed, 1.4f);
    EXPECT_GT(guest.Position().x, 1);
    EXPECT_EQ(guest.Forward(), kForward);
}

TEST_F(GuestLocomotion, AFlungGuestFliesOnceItsAnimatorIsOff) {
    Spawn(ControllerType::AI);
    Rigidbody& body = guest.Add<Rigidbody>();
    body.useGravity = false;
    RunFor(0.5);
    // From here the controller must let go of the guest, or the agent's position would override
    // the flight.
    animator.SetEnabled(false);
    body.AddImpulse({-10, 10, 0});
    RunFor(1);
    EXPECT_THAT(guest.Position(), IsNear(Vec3(-10, 5.1f, 0), 0.25f));
}

TEST_F(GuestLocomotion, ATapWalksThreeQuickOnesRunAndOneOnTheGuestHalts) {
    Spawn(ControllerType::RTS);
    // Looks straight down from a height of 20, so points on the ground have a place on the screen.
    Object::Create("Camera", {0, 20, 0}, {90, 0, 0}).Add<Camera>();
    RunFor(1);
    Tap({8, 0, 0}, 2);
    EXPECT_EQ(agent.speed, 1.4f);
    // The third quick tap in a row, which turns the walk into a run.
    Tap({8, 0, 0});
    EXPECT_EQ(agent.speed, 2.5f);
    ASSERT_TRUE(Eventually([&] { return agent.speed == 1.4f; }));
    // The run drops to a walk about 0.45 before the goal at 8.
    EXPECT_NEAR(guest.Position().x, 7.55f, 0.06f);

    Tap({-8, 0, 0});
    RunFor(1);
    ASSERT_TRUE(agent.HasPath());
    // A point 0.3 from the guest's position still counts as a tap on the guest.
    Tap(guest.Position() + kForward * 0.3f);
    EXPECT_FALSE(agent.HasPath());
}

TEST_F(GuestLocomotion, ATapUnderAPauseSendsNobody) {
    Spawn(ControllerType::RTS);
    Object::Create("Camera", {0, 20, 0}, {90, 0, 0}).Add<Camera>();
    RunFor(1);
    TimeHold pause;
    pause.Hold(0.01f);
    Tap({8, 0, 0});
    EXPECT_FALSE(agent.HasPath());
    pause.Release();
    // The same tap works now, so the first was ignored because of the hold and not because it
    // missed the ground.
    Tap({8, 0, 0});
    EXPECT_TRUE(agent.HasPath());
}

TEST_F(GuestLocomotion, TheGestureEventsPlayOnTheSecondLayer) {
    NpcController& npc = Spawn(ControllerType::AI);
    Step();
    for (const auto& [event, state] : {std::pair{&npc.gesture1, "Wave"}, {&npc.gesture2, "Shrug"}}) {
        // Reset for each gesture, so that the second has to raise the weight by itself. It also
        // arrives straight after the first and must be able to replace it.
        animator.SetLayerWeight(1, 0);
        event->Invoke();
        Step();
        EXPECT_TRUE(animator.IsInState(state, 1));
        EXPECT_EQ(animator.LayerWeight(1), 1);
    }
}

TEST_F(GuestLocomotion, TheClipIsVariedOnlyWhereAllowedAndOnlyForThatGuest) {
    NpcController& npc = Spawn(ControllerType::AI);
    npc.stateName = "Idle";
    npc.newClip = {Clip("Fidget")};
    // Copied before the change is allowed, so the twin has the same clip settings but not the
    // permission.
    Object& twin = Instantiate(guest);
    npc.isAnimationChangeAllowed = true;
    Step();
    const auto firstClip = [](const Object& object) {
        return object.Get<Animator>()->Controller()->layers[0].states[0].motions[0].clip->name;
    };
    EXPECT_EQ(firstClip(guest), "Fidget");
    // Would read "Fidget" if the new clip were written into a controller that both guests share.
    EXPECT_EQ(firstClip(twin), "Idle");
}

}  // namespace
