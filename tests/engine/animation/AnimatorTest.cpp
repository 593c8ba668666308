/*
 * Plays small hand-made controllers on a puppet and reads the height of its arm to tell which
 * clips are showing and how strongly. Each clip made by Hold keeps the arm at a height of its own,
 * so a blend of clips shows up as a height in between. Parameters, triggers and layer weights are
 * set on the animator, and the pose follows when a frame runs. Root motion, state behaviours, clip
 * events and copying are checked through the root's position and counters.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "tests/support/RunTest.h"

namespace {

// Gives curves something to write to and events something to call, so a test can see which
// object's component was reached.
struct Lamp : Component {
    float brightness = 0;
    int rings = 0;

    void Ring() { ++rings; }
};

// Keeps nothing itself, as its methods are const, and changes only the animator it is given.
struct LendsRootMotion : StateBehaviour {
    void OnStateEnter(Animator& animator) const override { animator.applyRootMotion = true; }
    void OnStateExit(Animator& animator) const override { animator.applyRootMotion = false; }
};

AnimationClipPtr Share(AnimationClip clip) { return std::make_shared<AnimationClip>(std::move(clip)); }

// Holds the arm at a height.
AnimationClipPtr Hold(std::string name, float height) {
    return Share({.name = std::move(name),
                  .loops = true,
                  .transforms = {{.target = "Arm", .position = {{0, {0, height, 0}}}}},
                  .rootVelocity = kForward});
}

// Idle comes first in its layer and is the state the puppet starts in. The values are chosen so
// that each state or blend gives a height that can be told apart.
AnimatorController Waving() {
    const AnimatorLayer body{
        .states = {{.name = "Idle",
                    .motions = {{Hold("Stand", 0)}, {Hold("Walk", 1), {-0.3, 6.4}}, {Hold("Run", 2), {-0.2, 11.4}}},
                    .blendX = "Blend",
                    .blendY = "Vel_x"},
                   {"Wave", {{Hold("Wave", 10)}}},
                   {"Hit", {{Hold("Hit", -5)}}}},
        .transitions = {{.to = "Hit", .parameter = "Hit"},
                        {.from = "Hit", .to = "Idle"},
                        {.from = "Idle", .to = "Wave", .parameter = "Wave", .fadeSeconds = 1},
                        {.from = "Wave", .to = "Idle", .parameter = "Wave", .value = false}}};
    // Starts in a state without clips and with a weight of 0, so the layer does not show until a
    // test raises the weight.
    const AnimatorLayer gestures{.states = {{"None"}, {"Point", {{Hold("Point", 4)}}}},
                                 .transitions = {{.to = "Point", .parameter = "Point"}},
                                 .weight = 0};
    return {{{"Blend", ParameterType::Float},
             {"Vel_x", ParameterType::Float},
             {"Wave"},
             {"Hit", ParameterType::Trigger},
             {"Point", ParameterType::Trigger}},
            {body, gestures}};
}

class Animation : public RunTest {
protected:
    void Use(AnimatorController controller) {
        // Swaps the controller of an animator that is already there, which resets its parameters
        // and state.
        animator.SetController(std::make_shared<AnimatorController>(std::move(controller)));
    }
    float Height() const { return arm.Local().position.y; }

    Object& root = Object::Create("Puppet");
    // Sits two levels below the animator, and the clips still find it by the target "Arm".
    Object& arm = root.AddChild("Body").AddChild("Arm");
    Animator& animator = root.Add<Animator>(std::make_shared<AnimatorController>(Waving()));
};

TEST_F(Animation, ABoolFadesIntoItsStateAndHoldsIt) {
    Step();
    animator.SetBool("Wave", true);
    RunFor(0.5);
    // The new state counts as current from the start of the fade. Halfway through the fade of one
    // second the height is between 0 and 10, so 5.
    EXPECT_TRUE(animator.IsInState("Wave"));
    EXPECT_NEAR(Height(), 5, 0.5);
    RunFor(3);
    EXPECT_FLOAT_EQ(Height(), 10);
    animator.SetBool("Wave", false);
    // The way back has no fade, so a single frame is enough.
    Step();
    EXPECT_FLOAT_EQ(Height(), 0);
}

TEST_F(Animation, ATriggerPlaysItsClipOnceHoweverOftenItIsSetMeanwhile) {
    // The trigger is set again after 0.4 seconds, while Hit is playing. At 0.8 the clip still
    // runs, and by 1.2 Idle is back, so the second setting neither restarts the clip nor waits to
    // play it again.
    for (int times = 0; times < 2; ++times) {
        animator.SetTrigger("Hit");
        RunFor(0.4);
        EXPECT_FLOAT_EQ(Height(), -5);
    }
    RunFor(0.4);
    EXPECT_TRUE(animator.IsInState("Idle"));
}

TEST_F(Animation, ABlendTreeMixesItsNeighbouringClips) {
    const std::pair<Vec2, float> cases[] = {
        {{0.001, 0.001}, 0}, {{-0.15, 3.2}, 0.5}, {{-0.3, 6.4}, 1}, {{-0.25, 8.9}, 1.5}, {{0, 50}, 2}};
    for (const auto& [point, height] : cases) {
        animator.SetFloat("Blend", point.x);
        animator.SetFloat("Vel_x", point.y);
        Step();
        EXPECT_NEAR(Height(), height, 0.01) << point.y;
    }
}

TEST_F(Animation, AnUpperLayerShowsByItsWeight) {
    animator.SetTrigger("Point");
    Step();
    EXPECT_FLOAT_EQ(Height(), 0);
    animator.SetLayerWeight(1, 0.25);
    Step();
    // A quarter of Point's 4 over the 0 beneath it gives 1.
    EXPECT_FLOAT_EQ(Height(), 1);
}

TEST_F(Animation, SwappingTheControllerResetsParametersWithoutAJumpInThePose) {
    animator.SetBool("Wave", true);
    RunFor(2);
    AnimatorController variant = Waving();
    variant.OverrideClips("Stand", [] { return Hold("Slouch", -1); });
    // The bool is back to false at once, but the pose must not jump: the next frame still shows
    // about 10, and it fades to the new clip's -1 within a second.
    Use(variant);
    EXPECT_FALSE(animator.GetBool("Wave"));
    Step();
    EXPECT_NEAR(Height(), 10, 0.2);
    RunFor(1);
    EXPECT_FLOAT_EQ(Height(), -1);
}

TEST_F(Animation, UnknownNamesAreIgnored) {
    animator.SetBool("Dance", true);
    animator.Play("Dance");
    // There are only two layers, so this weight has nowhere to go and must be dropped quietly.
    animator.SetLayerWeight(7, 1);
    Step();
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_FALSE(animator.HasState("Dance") || animator.HasParameter("Dance"));
    // The name exists but as a trigger, and asking for another type says no.
    EXPECT_FALSE(animator.HasParameter("Hit", ParameterType::Bool));
}

TEST_F(Animation, ABehaviourHearsOfEveryWayInAndOutOfItsState) {
    AnimatorController controller = Waving();
    controller.Attach("Hit", std::make_shared<LendsRootMotion>());
    Use(controller);
    animator.SetTrigger("Hit");
    RunFor(0.5);
    // The behaviour switched root motion on, so half a second at one unit a second gives 0.5.
    EXPECT_NEAR(root.Position().z, 0.5, 0.02);
    // Play changes state at once, so the behaviour is told without a frame. Replacing the
    // controller must also let it leave, or root motion would stay on.
    animator.Play("Idle");
    EXPECT_FALSE(animator.applyRootMotion);
    animator.Play("Hit");
    EXPECT_TRUE(animator.applyRootMotion);
    Use(Waving());
    EXPECT_FALSE(animator.applyRootMotion);
}

TEST_F(Animation, TheMovementCallbackReplacesRootMotionAndStopsWithTheAnimator) {
    int calls = 0;
    animator.applyRootMotion = true;
    animator.moved.Subscribe([&] { ++calls; });
    Step(3);
    animator.SetEnabled(false);
    Step(3);
    EXPECT_EQ(calls, 3);
    // The clip would move the root forward, but with a subscriber to moved the animator leaves the
    // movement to it.
    EXPECT_EQ(root.Position(), Vec3());
}

TEST_F(Animation, ItStandsStillUnderASuspensionEvenOnRealTime) {
    int calls = 0;
    // Real time frees the animator from the time scale, though not from a suspension, which lasts
    // here until the test ends.
    animator.usesRealTime = true;
    animator.moved.Subscribe([&] { ++calls; });
    const Application::Suspension underAnAd;
    Step(3);
    EXPECT_EQ(calls, 0);
}

TEST_F(Animation, ASpeedThatIsNotFiniteIsIgnored) {
    const auto rise = Share({.transforms = {{.target = "Arm", .position = {{0, {}}, {1, kUp}}}}});
    Use({{{"Speed", ParameterType::Float, 1}},
         {{.states = {{.name = "Rise", .motions = {{rise}}, .speed = "Speed"}}}}});
    // Keeps the old value of 1, so after half a second the arm has risen to 0.5. A NaN let through
    // would spoil the clip's time for good.
    animator.SetFloat("Speed", NAN);
    RunFor(0.5);
    EXPECT_NEAR(Height(), 0.5, 0.02);
}

TEST_F(Animation, ACopyDrivesAndCallsItsOwnComponentsAtItsOwnSpeed) {
    const Lamp& original = root.Add<Lamp>();
    // Gets the object passed in instead of capturing one, so the same shared clip can serve the
    // original and its copy.
    const auto dim = [](Object& lamp, float value) { lamp.Get<Lamp>()->brightness = value; };
    const auto glow = Share({.floats = {{"", dim, {{0, 0}, {1, 1}}}}, .events = {{1, Calls<&Lamp::Ring>}}});
    Use({{{"Speed", ParameterType::Float}}, {{.states = {{.name = "Glow", .motions = {{glow}}, .speed = "Speed"}}}}});
    const Object& copy = Instantiate(root);
    copy.Get<Animator>()->SetFloat("Speed", 0.5);
    copy.Get<Animator>()->usesRealTime = true;
    // Stops the original, which runs on game time, while the copy goes on.
    Time::SetScale(0);

    RunFor(1);
    // One second at half speed is 0.5 into the clip, before the event at 1. After seven seconds
    // the clip has ended, and it holds its last value and has rung only once.
    EXPECT_NEAR(copy.Get<Lamp>()->brightness, 0.5, 0.02);
    EXPECT_EQ(copy.Get<Lamp>()->rings, 0);
    RunFor(6);
    EXPECT_EQ(copy.Get<Lamp>()->brightness, 1);
    EXPECT_EQ(copy.Get<Lamp>()->rings, 1);
    EXPECT_EQ(original.brightness + original.rings, 0);
}

TEST_F(Animation, ALoopRaisesItsEventOncePerRound) {
    const Lamp& lamp = root.Add<Lamp>();
    const auto tick = Share({.duration = 0.5, .loops = true, .events = {{0.25, Calls<&Lamp::Ring>}}});
    Use({.layers = {{.states = {{"Tick", {{tick}}}}}}});
    RunFor(5);
    // Five seconds hold ten rounds of 0.5 seconds, each passing the event at 0.25 once.
    EXPECT_EQ(lamp.rings, 10);
}

}  // namespace
