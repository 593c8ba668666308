/*
 * Checks casts, moving bodies, triggers and the character controller against small scenes whose
 * distances can be worked out by hand. Casts are asked directly and must see the scene as it is at
 * that moment, while bodies and trigger reports need frames to pass. The character moves at once
 * with each Move call. Boxes are given by centre and full size, so a near face lies half a size
 * before the centre.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/animation/Tween.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/RunTest.h"
#include "tests/support/Spatial.h"

namespace {

using testing::ElementsAre;

const Ray kAhead{{0, 1, 0}, kForward};

// A miss becomes -1, which no expected distance comes near, so it fails the comparison instead of
// reading an empty optional.
float DistanceOf(const std::optional<CastHit>& hit) { return hit ? hit->distance : -1; }

class TriggerLog : public Component {
public:
    std::vector<std::string> entered;

private:
    void OnTriggerEnter(Collider& other) override { entered.push_back(other.Owner().name); }
};

using Casts = RunTest;

TEST_F(Casts, FindTheNearestSurfaceOfEveryShape) {
    Object& box = AddBox({0, 1, 9}, {2, 2, 2}).Owner();
    // The box is 2 deep around z = 9, so its face is at 8. The guest's capsule then comes nearer,
    // at 6 - 0.3 = 5.7.
    EXPECT_NEAR(DistanceOf(Physics::Raycast(kAhead, 20)), 8, 0.001f);
    Object::Create("Guest", {0, 0, 6}).Add<CapsuleCollider>(0.3f, 1.8f, Vec3(0, 0.9f, 0));
    EXPECT_NEAR(DistanceOf(Physics::Raycast(kAhead, 20)), 5.7f, 0.001f);
    Object::Create("Ball", {0, 1, 3}).Add<SphereCollider>(0.5f).isTrigger = true;
    // The sphere touches when the centres are 0.5 + 0.2 apart: 3 - 0.7 = 2.3. The ball is a
    // trigger and still counts for casts. A thin ray would need 2.5, so one of 2.4 falls short.
    EXPECT_NEAR(DistanceOf(Physics::SphereCast(kAhead, 0.2f, 20)), 2.3f, 0.001f);
    EXPECT_FALSE(Physics::Raycast(kAhead, 2.4f));

    // At x = 0.6 the ray passes the ball, radius 0.5, and the guest, radius 0.3, and meets only
    // the box.
    const auto past = Physics::Raycast({{0.6f, 1, 0}, kForward}, 20);
    ASSERT_TRUE(past);
    EXPECT_EQ(past->object, Ref<Object>(box));
    EXPECT_THAT(past->point, IsNear(Vec3(0.6f, 1, 8), 0.001f));
    EXPECT_THAT(past->normal, IsNear(-kForward, 0.001f));
}

TEST_F(Casts, SkipWhatTheyStartInAndWhatIsMaskedDisabledOrAFence) {
    AddBox({0, 1, 0}, Vec3(1));
    AddBox({0, 1, 2}, Vec3(1)).isFence = true;
    AddBox({0, 1, 4}, Vec3(1)).SetEnabled(false);
    Object& target = AddBox({0, 1, 6}, Vec3(1)).Owner();
    // The sphere starts inside the first box, and the fence and the disabled box do not count. The
    // target's face is at 5.5, less the radius of 0.5 gives 5.
    EXPECT_NEAR(DistanceOf(Physics::SphereCast(kAhead, 0.5f, 20, kAllLayers)), 5, 0.001f);
    target.layer = 10;
    // The mask is built from the layer's number, so inverting it leaves out just the target's
    // layer.
    EXPECT_FALSE(Physics::Raycast(kAhead, 20, ~LayerMask{10}));
    EXPECT_TRUE(Physics::Raycast(kAhead, 20, {10}));
}

TEST_F(Casts, SeeEveryMoveAtOnce) {
    Object& parent = Object::Create("Parent", {5, 1, 5});
    parent.AddChild("Plank").Add<BoxCollider>(Vec3(4, 1, 1));
    EXPECT_FALSE(Physics::Raycast(kAhead, 20));
    // The quarter turn lays the plank's length of 4 along z, and the scale halves it to 2, so its
    // near end is at 5 - 1 = 4. No frame runs in between: moving a parent must reach the child's
    // collider at once.
    parent.SetLocal({{0, 1, 5}, Euler(0, 90, 0), Vec3(0.5f)});
    EXPECT_NEAR(DistanceOf(Physics::Raycast(kAhead, 20)), 4, 0.001f);
    // A collider scaled to nothing must be missed, not break the cast.
    parent.SetLocalScale({});
    EXPECT_FALSE(Physics::SphereCast(kAhead, 0.5f, 20));
}

TEST_F(Casts, ACopyHasAShapeOfItsOwn) {
    Object& original = AddBox({0, 1, 5}, Vec3(2)).Owner();
    // Casting once before copying makes sure the original's shape has been in use when the copy is
    // made.
    ASSERT_TRUE(Physics::Raycast(kAhead, 20));
    // The copy's face is at 3 - 1 = 2. Once it is destroyed, the original must still be hit at 5 -
    // 1 = 4.
    Instantiate(original, {0, 1, 3}, {}).DestroyAfter(0.1);
    EXPECT_NEAR(DistanceOf(Physics::Raycast(kAhead, 20)), 2, 0.001f);
    RunFor(0.2);
    EXPECT_NEAR(DistanceOf(Physics::Raycast(kAhead, 20)), 4, 0.001f);
}

class Bodies : public RunTest {
protected:
    Bodies() { AddGround(); }

    static Object& Throw(Vec3 from, Vec3 velocity) {
        Object& tool = Object::Create("Tool", from);
        tool.Add<BoxCollider>(Vec3(0.08f, 0.2f, 0.08f));
        // The impulse equals the velocity only because the body keeps its default mass, at which
        // an impulse of 10 gives a speed of 10.
        tool.Add<Rigidbody>().AddImpulse(velocity);
        return tool;
    }

    static Object& AddGuest(Vec3 position) {
        Object& guest = Object::Create("Guest", position);
        // The capsule's centre is half its height above the object, so the guest's position is at
        // its feet.
        guest.Add<CapsuleCollider>(0.3f, 1.8f, Vec3(0, 0.9f, 0));
        guest.Add<Rigidbody>().useGravity = false;
        return guest;
    }
};

TEST_F(Bodies, AThrownThingBouncesAndComesToRest) {
    Object& ball = Object::Create("Ball", {0, 2, 0});
    ball.Add<SphereCollider>(0.1f);
    Rigidbody& body = ball.Add<Rigidbody>();
    body.AddImpulse({0, -10, 2});
    EXPECT_TRUE(Eventually([&] { return body.Velocity().y > 2; }, 1));
    RunFor(8);
    // At rest the centre lies one radius, 0.1, above the ground.
    EXPECT_NEAR(ball.Position().y, 0.1f, 0.01f);
    EXPECT_LT(glm::length(body.Velocity()), 0.05f);
}

TEST_F(Bodies, AFastThingPassesAFenceButNoThinWall) {
    AddBox({0, 2, 1}, {20, 4, 0.5f}).isFence = true;
    AddBox({0, 2, 3}, {20, 4, 0.02f});
    // At 20 units a second the tool covers about 0.33 in a frame of 1/60 second, far more than the
    // wall's 0.02. Shifting the start in small steps tries different places for the wall to fall
    // between two positions.
    for (float start = 0; start < 0.2f; start += 0.02f) {
        Object& tool = Throw({0, 2, start}, {0, 0, 20});
        float farthest = 0;
        for (int frame = 0; frame < 30; ++frame, Step()) farthest = std::max(farthest, tool.Position().z);
        EXPECT_NEAR(farthest, 2.85f, 0.2f) << start;
        tool.DestroyNow();
    }
}

TEST_F(Bodies, FlightIsSmoothAtAnyFrameRateAndTimeScale) {
    // At a scale of 0.01 the tool moves only about 0.0017 per frame. Positions that changed only
    // on coarse physics steps would show as stops and jumps here.
    for (const auto& [framesPerSecond, scale] : {std::pair{30.0, 1.f}, {144.0, 1.f}, {60.0, 0.01f}}) {
        host->frameSeconds = 1 / framesPerSecond;
        Time::SetScale(scale);
        // So high up that the ground stays out of reach during the measurement.
        Object& tool = Throw({0, 100, 0}, {0, 0, 10});
        RunFor(1);
        for (int frame = 0; frame < 20; ++frame) {
            const float before = tool.Position().z;
            Step();
            EXPECT_NEAR((tool.Position().z - before) / Time::Delta(), 10, 0.05f) << framesPerSecond;
        }
        tool.DestroyNow();
    }
}

TEST_F(Bodies, AThingThatShrinksToNothingStaysOnTheGround) {
    Object& tool = Throw({0, 1.5f, 0}, {0, 0, 10});
    // The box keeps resting on the ground while it shrinks, so its centre sinks towards zero.
    // After the scale has reached nothing, the position must remain a finite number.
    Tween::Scale(tool, {}, 3);
    RunFor(2.5);
    EXPECT_NEAR(tool.Position().y, 0, 0.02f);
    RunFor(2);
    EXPECT_TRUE(std::isfinite(tool.Position().y));
}

TEST_F(Bodies, AGuestStandsFirmUntilFlungAndThenFliesAndTumblesWithoutItsCollider) {
    Object& guest = AddGuest({0, 0.5f, 2});
    Throw({0, 1.5f, 0}, {0, 0, 20});
    RunFor(1);
    // Compared exactly: the hit may not move the guest at all.
    EXPECT_EQ(guest.Position(), Vec3(0, 0.5f, 2));

    guest.Get<Collider>()->SetEnabled(false);
    guest.Get<Rigidbody>()->mass = 2.5f;
    // Divided by the mass of 2.5 this gives a velocity of (-10, 10, 0). The fall expected below
    // shows that gravity acts from now on, though AddGuest switched it off.
    guest.Get<Rigidbody>()->AddImpulse({-25, 25, 0});
    RunFor(0.25);
    EXPECT_LT((guest.Rotation() * kUp).x, -0.5f);
    RunFor(0.75);
    // Measures the middle of the body, as tumbling swings the feet around. It starts at 0.5 + 0.9
    // = 1.4, rises 10 in one second and loses 4.9 to gravity.
    EXPECT_THAT(guest.ToWorld({0, 0.9f, 0}), IsNear(Vec3(-10, 1.4f + 10 - 4.9f, 2), 0.25f));
}

TEST_F(Bodies, AFastTriggerReportsWhatItCrossesOnceAndToBothSides) {
    // The dart covers a whole unit per frame, from z = 2.09 to 3.09, so it never stands in the
    // thin sheet at 3 at the end of a frame.
    host->frameSeconds = 1.0 / 20;
    TriggerLog& sheet = AddBox({0, 50, 3}, {2, 2, 0.01f}).Owner().Add<TriggerLog>();
    Object& dart = Object::Create("Dart", {0, 50, 0.09f});
    dart.Add<SphereCollider>(0.01f).isTrigger = true;
    dart.Add<Rigidbody>().AddImpulse({0, 0, 20});
    TriggerLog& log = dart.Add<TriggerLog>();
    RunFor(0.5);
    EXPECT_THAT(log.entered, ElementsAre("Box"));
    EXPECT_THAT(sheet.entered, ElementsAre("Dart"));
}

TEST_F(Bodies, AToolsTriggerReportsTheGuestThatTheToolBouncesOff) {
    // The guest's front is at 2.4 - 0.3 = 2.1. The tool bounces back from there, and its trigger
    // must report the guest even if the touch is shorter than a frame.
    AddGuest({0, 0, 2.4f});
    Object& tool = Throw({0, 1.5f, 0}, {0, 0, 15});
    tool.Add<SphereCollider>(0.15f).isTrigger = true;
    TriggerLog& log = tool.Add<TriggerLog>();
    RunFor(0.3);
    EXPECT_THAT(log.entered, ElementsAre("Guest"));
    EXPECT_LT(tool.Position().z, 2.2f);
}

TEST_F(Bodies, ATriggerIsEnteredAgainOnlyAfterItWasLeft) {
    BoxCollider& zone = AddBox({0, 1, 0}, Vec3(1));
    zone.isTrigger = true;
    TriggerLog& log = zone.Owner().Add<TriggerLog>();
    Object& guest = AddGuest({5, 0, 0});
    // The guest's radius of 0.3 overlaps the zone while x is within 0.8 of its centre. It enters
    // at 0, stays in at 0.1, leaves at 5 and enters again at 0, which makes two entries.
    for (const float x : {-5.f, 0.f, 0.1f, 5.f, 0.f}) {
        guest.SetPosition({x, 0, 0});
        Step(2);
    }
    EXPECT_THAT(log.entered, ElementsAre("Guest", "Guest"));
}

class Character : public RunTest {
protected:
    Character() { AddGround(); }

    // Declared before the controller, which is added to it; members are initialised in this order.
    Object& player = Object::Create("Player");
    CharacterController& controller = player.Add<CharacterController>();
};

TEST_F(Character, LandsOnItsFeetAndKnowsWhenItIsGrounded) {
    controller.Move({0, 2, 0});
    EXPECT_FALSE(controller.IsGrounded());
    // A single move of 50 down must stop at the ground instead of passing through it.
    controller.Move({0, -50, 0});
    EXPECT_TRUE(controller.IsGrounded());
    EXPECT_THAT(player.Position(), IsNear(Vec3(), 0.001f));
}

TEST_F(Character, SlidesAlongAFenceIntoACornerAndIgnoresTriggers) {
    AddBox({0, 2, 1.5f}, {20, 4, 1}).isFence = true;
    AddBox({4.5f, 2, 0}, {1, 4, 20});
    AddBox({2, 1, 0}, {1, 2, 20}).isTrigger = true;
    controller.Move({3, 0, 3});
    // The fence's face is at z = 1 and the character's radius is 0.3, so z stops at 0.7 while x
    // keeps its full 3. A fence stops characters, unlike casts and bodies, and the trigger in the
    // way does not.
    EXPECT_THAT(player.Position(), IsNear(Vec3(3, 0, 0.7f), 0.002f));
    // Pushing on for long must neither creep through the corner, at 4 - 0.3 = 3.7, nor leave the
    // character stuck: the step back afterwards is made in full.
    for (int push = 0; push < 500; ++push) controller.Move({0.1f, -0.03f, 0.1f});
    EXPECT_THAT(player.Position(), IsNear(Vec3(3.7f, 0, 0.7f), 0.002f));
    controller.Move({-1, 0, -1});
    EXPECT_THAT(player.Position(), IsNear(Vec3(2.7f, 0, -0.3f), 0.002f));
}

TEST_F(Character, WalksOverAMatAndIsPushedOutOfWhatItStartsIn) {
    AddBox({0, 0, 2}, {2, 0.06f, 2});
    // Starts a little below the ground, and must be lifted out before walking on.
    player.SetPosition({0, -0.1f, 0});
    for (int step = 0; step < 40; ++step) {
        controller.Move({0, 0, 0.05f});
        controller.Move({0, -0.03f, 0});
    }
    // The mat is 0.06 thick around y = 0, so its top is at 0.03. Forty steps of 0.05 lead to z =
    // 2, well onto it.
    EXPECT_NEAR(player.Position().y, 0.03f, 0.002f);
    EXPECT_GT(player.Position().z, 1.9f);
}

}  // namespace
