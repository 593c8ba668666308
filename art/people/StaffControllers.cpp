/*
 * Makes the animation controllers of the guard and the officers out of postures. Functions return
 * the Posture for a time or a phase, Bake turns them into clips, and the controllers arrange the
 * clips as states. The guard's clips all pass through HamFisted, so his hands do not change size
 * from one state to the next. Postures that are alike on both sides are written once and given to
 * both limbs.
 */
#include "art/people/StaffControllers.h"

#include "art/people/Acting.h"

namespace art {
namespace {

Posture HamFisted(Posture posture) {
    for (ArmPosture* arm : {&posture.rightArm, &posture.leftArm}) {
        arm->fist = 1;
        // Multiplies instead of setting, so that the swelling in Punching is kept: at the blow the
        // factors come to 1.7 * 1.3 = 2.21.
        arm->handSize *= 1.3f;
    }
    return posture;
}

Posture OnWatch() {
    Posture posture;
    posture.chest.x = -3;
    posture.head.x = 4;
    // The same numbers serve both arms, with x counted outwards from the body.
    posture.rightArm = posture.leftArm = {{0.29, 0.76, 0.08}, {0.7, 0, -1}, {}, {-0.5, 0, -1}, 1};
    posture.rightLeg = posture.leftLeg = {{0.16, 0, 0}, 0, 16};
    posture.face = {.browLift = -0.008, .browTilt = -14, .mouthWidth = 0.05, .smile = -0.01};
    return posture;
}

// He draws back, whirls his fist like a windmill, and lets fly.
Posture Punching(float time) {
    // The header promises callers this moment, so moving it means changing whatever is timed to
    // the blow as well.
    constexpr float kBlowAt = 1.6f;
    // The poses are written for a blow with the right arm and mirrored at the end. Those for the
    // swing are copies of this one, so whatever they do not set carries over from it.
    Posture coiled = OnWatch();
    coiled.shift = {0.03, -0.07, -0.12};
    coiled.hips.y = 22;
    coiled.chest = {-10, 26, 0};
    coiled.head = {8, -44, 0};
    coiled.rightArm = {{0.42, 1.3, -0.2}, {0.3, -1, -0.4}, {}, {-0.5, 0, 1}, 1};
    coiled.leftArm = {{0.25, 1.2, 0.38}, {1, -0.6, 0}, {}, {-0.3, -1, 0}, 1};
    coiled.rightLeg.sole.z = -0.16f;
    coiled.leftLeg.sole.z = 0.16f;
    coiled.face = {
        .browLift = -0.012, .browTilt = -26, .mouthWidth = 0.068, .mouthOpen = 0.014, .smile = 0.008, .smirk = 8};

    Posture poised = coiled;
    poised.shift = {0.06, -0.06, -0.2};
    poised.chest = {-20, 40, 0};
    poised.head = {14, -56, 0};
    poised.leftLeg = {{0.14, 0.24, 0.2}, -15, 10};

    Posture blow = coiled;
    blow.shift = {-0.04, -0.12, 0.2};
    blow.hips = {8, -22, 0};
    blow.chest = {8, -34, 0};
    blow.head = {-12, 46, 0};
    blow.rightArm = {{0.5, 1.42, 0.3}, {1, -0.5, -1}, {}, -kUp, 1};
    blow.leftArm = {{0.3, 0.95, -0.1}, {0.5, 0, -1}, {}, -kRight, 1};
    blow.rightLeg = {{0.2, 0, -0.16}, 42, 20};
    blow.leftLeg = {{0.24, 0, 0.36}, 0, 28};
    blow.face.mouthOpen = 0.034f;
    blow.face.smile = -0.01f;

    Posture proud = OnWatch();
    proud.rightArm = proud.leftArm = kHandOnHip;
    Grin(proud.face, 0.3f);

    // The coil is held from 0.3 to 1.05 while the arm whirls. He then hangs poised until 1.48 and
    // crosses to the blow in only 0.12 s, which gives it its snap. The blow is held until 2.05,
    // and from 2.5 he stands proud until the clip ends at 3.
    Posture posture = Through(time, {{0, OnWatch()},
                                     {0.3, coiled},
                                     {1.05, coiled},
                                     {1.35, poised},
                                     {kBlowAt - 0.12f, poised},
                                     {kBlowAt, blow},
                                     {2.05, blow},
                                     {2.5, proud}});
    // whirl fades the windmill in from 0.15 to 0.35 and out from 1.1 to 1.3, before the poised key
    // at 1.35. The turns speed up with the square of the time: they stand at 0.71 at 0.35 s and at
    // 3.21 at 1.1 s, so he makes two and a half at full strength.
    const float whirl = Ramp(0.15f, 0.35f, time) * Ramp(1.3f, 1.1f, time), turns = time * (1.6f + 1.2f * time);
    // Height and depth run a quarter turn apart, which draws a circle of radius 0.3 beside the
    // shoulder.
    const Vec3 circling(0.5f, kShoulderY + 0.3f * Cycle(turns), -0.3f * Cycle(turns, 1, -0.25f));
    posture.rightArm.wrist = Lerp(posture.rightArm.wrist, circling, whirl);
    posture.rightArm.elbow = Lerp(posture.rightArm.elbow, Vec3(1, -0.1, 0), whirl);
    posture.rightArm.palm = Lerp(posture.rightArm.palm, -kRight, whirl);
    // The fist swells as he winds up, and is largest as it lands.
    posture.rightArm.handSize *= 1 + 0.7f * Ramp(0.5f, kBlowAt, time) * Ramp(2.3f, 1.8f, time);
    // With his left, which is the arm on the player's side.
    return HamFisted(Mirrored(posture));
}

}  // namespace

AnimatorControllerPtr GuardController() {
    // He is larger than the clips are made for, so his stride covers about 2 m a second.
    constexpr Gait kMarch{1.75, 0.62, 0.52, 0.25};
    const auto march = [&](float phase) {
        Posture posture = Striding(kMarch, phase);
        // The face is that of the idle clip, so his scowl does not change as he sets off.
        posture.face = OnWatch().face;
        return HamFisted(posture);
    };
    // A punch leads back to Idle even while Walk is set; the row from Idle to Walk then takes him
    // on.
    const AnimatorLayer layer{
        .states = {{"Idle",
                    {{Share(Bake("Idle", kStandingSeconds, Playing::Looped,
                                 [](float phase) { return HamFisted(Standing(OnWatch(), phase)); }))}}},
                   {"Walk", {{Share(Bake("Walk", kMarch.seconds, Playing::Looped, march))}}},
                   {"Punch", {{Share(Bake("Punch", 3, Playing::Once, Punching))}}}},
        .transitions = {{{}, "Punch", "Punch", true, 0.15},
                        {"Punch", "Idle", {}, true, 0.3},
                        {"Idle", "Walk", "Walk", true, 0.12},
                        {"Walk", "Idle", "Walk", false, 0.2}}};
    return std::make_shared<AnimatorController>(
        AnimatorController{{{"Walk"}, {"Punch", ParameterType::Trigger}}, {layer}});
}

AnimatorControllerPtr OfficerController() {
    Posture proud;
    proud.chest.x = -6;
    proud.head.x = 3;
    proud.rightArm = proud.leftArm = kHandOnHip;
    proud.rightLeg = proud.leftLeg = {{0.15, 0, 0}, 0, 16};
    proud.face.smile = 0.02f;
    // A copy of proud, so that only the right arm and the face move for the salute.
    Posture saluting = proud;
    saluting.rightArm = kSaluting;
    Grin(saluting.face, 0.4f);
    // The hand rises between 0.32 and 0.39 of the loop, stays until 0.58 and is down again at
    // 0.66. The loop begins and ends in the proud pose, so it repeats without a jump.
    const auto clip = Share(Bake("Idle", kStandingSeconds, Playing::Looped, [&](float phase) {
        return Standing(Through(phase, {{0.32, proud}, {0.39, saluting}, {0.58, saluting}, {0.66, proud}}), phase);
    }));
    return std::make_shared<AnimatorController>(AnimatorController{.layers = {{.states = {{"Idle", {{clip}}}}}}});
}

}  // namespace art
