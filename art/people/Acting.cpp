/*
 * Computes the poses of a person from a time or a phase and keeps no state, so the same input
 * gives the same pose. Standing and walking loop over a phase from 0 to 1 and are sums of cycles,
 * with Stepping placing each foot. The sneeze, the flinch and the faint blend between key poses
 * with Through; a key pose starts from the neutral Posture or from a copy of another pose. Grin
 * and Beam only write into a face that the caller holds.
 */
#include "art/people/Acting.h"

namespace art {
namespace {

LegPosture Stepping(const Gait& gait, float phase) {
    // The stride is the way the body covers while the foot is down, so the sole goes back as fast
    // as the body goes forward and does not slip. At a speed of 1.5, a cycle of 1 second and a
    // contact of 0.6 it is 0.9, and the sole runs from 0.414 ahead to 0.486 behind.
    const float stride = gait.speed * gait.seconds * gait.contact, front = 0.46f * stride;
    LegPosture leg{.sole = {0.085, 0, 0}, .turnOut = 4};
    const float push = 48 + 10 * gait.vigour, strike = -20 + 12 * gait.vigour;
    if (phase < gait.contact) {
        const float along = phase / gait.contact;
        leg.sole.z = front - stride * along;
        // The strike levels out in the first quarter, and the push starts half way. At the end its
        // ramp has reached a half, so the doubled push comes to exactly the roll with which the
        // swing below begins.
        leg.roll = strike * Ramp(0.25f, 0, along) + push * 2 * Ramp(0.5f, 1.5f, along);
        return leg;
    }
    const float along = (phase - gait.contact) / (1 - gait.contact);
    // It leaves and meets the ground still moving backwards, so that it does not jerk.
    const float drift = 0.5f * gait.speed * gait.seconds * (1 - gait.contact) * along * (1 - along) * (1 - 2 * along);
    // The drift is 0 at lift-off, half way and landing, so the ends still meet those of the ground
    // stroke.
    leg.sole.z = front - stride * Ramp(1, 0, along) - drift;
    leg.sole.y = (0.05f + 0.1f * gait.vigour) * std::sin(kPi * along);
    leg.roll = Lerp(push, strike, Ramp(0.1f, 0.95f, along));
    return leg;
}

ArmPosture Swinging(float swing, float vigour) {
    // The squared term lifts the hand at both ends of the swing: 0.835 in front and 0.765 behind,
    // against 0.76 in the middle.
    const Vec3 loose(0.335f - 0.01f * swing, 0.76f + 0.035f * swing + 0.04f * swing * swing, 0.05f + 0.2f * swing);
    const Vec3 pumping(0.27f - 0.05f * swing, 0.96f + 0.1f * swing, 0.11f + 0.17f * swing);
    return {.wrist = Lerp(loose, pumping, vigour),
            .elbow = {0.35, -0.3f * vigour, -1},
            .palm = -kRight,
            .fist = 0.35f + 0.6f * vigour};
}

void Squeeze(Expression& face) {
    face.upperLid = -6;
    face.lowerLid = 4;
}

}  // namespace

// Overwrites the mouth and the brow lift, so anything to be added on top must come afterwards. An
// amount of 0 still sets the mouth.
void Grin(Expression& face, float amount) {
    face.mouthWidth = 0.054f + 0.016f * amount;
    face.mouthOpen = 0.012f + 0.017f * amount;
    face.smile = 0.016f + 0.014f * amount;
    face.browLift = 0.014f * amount;
}

void Beam(Expression& face) {
    face.upperLid = 22;
    face.lowerLid = -19;
}

Posture Standing(Posture stance, float phase) {
    // Whole numbers of cycles bring the loop back to where it began. There are two breaths to one
    // sway.
    const float breath = Cycle(phase, 2), sway = Cycle(phase);
    stance.shift += Vec3(0.012f * sway, -0.004f + 0.003f * breath, 0);
    stance.hips.z += 1.5f * sway;
    stance.chest += Vec3(-1.3f * breath, 2 * Cycle(phase, 1, 0.2f), -2.2f * sway);
    stance.head += Vec3(1.2f * Cycle(phase, 2, 0.15f), 0, 2 * Cycle(phase, 1, 0.3f));
    stance.shrug += 0.004f * breath;
    // Blinks are timed in seconds, so the phase is turned back into seconds here.
    for (const float when : {1.3f, 4.1f}) Blink(stance.face, phase * kStandingSeconds, when);
    return stance;
}

Posture Striding(const Gait& gait, float phase) {
    const float swing = Cycle(phase, 1, 0.25f), walk = 1 - gait.vigour;
    // A walker is highest over the standing foot, and a runner lowest.
    const float overFoot = Cycle(phase, 2, gait.contact - 0.3f);
    Posture posture;
    posture.shift = {0.014f * Cycle(phase) * walk,
                     Lerp(-0.021f + 0.017f * overFoot, -0.04f - 0.028f * overFoot, gait.vigour), 0};
    posture.hips = {2 + 4 * gait.vigour, 7 * swing, 2 * Cycle(phase)};
    // The chest turns against the hips, and twice as far.
    posture.chest = {1 + 5 * gait.vigour, -14 * swing, -3 * Cycle(phase)};
    posture.head = {-3 - 7 * gait.vigour + 1.5f * Cycle(phase, 2, 0.1f), 6 * swing, 2 * Cycle(phase, 1, 0.1f)};
    posture.rightLeg = Stepping(gait, phase);
    // Half a cycle apart from the right leg, and wrapped, since Stepping expects a phase below 1:
    // 0.7 gives 0.2.
    posture.leftLeg = Stepping(gait, glm::fract(phase + 0.5f));
    posture.rightArm = Swinging(Cycle(phase, 1, 0.28f), gait.vigour);
    posture.leftArm = Swinging(-Cycle(phase, 1, 0.28f), gait.vigour);
    posture.face.mouthOpen += 0.01f * gait.vigour;
    return posture;
}

Posture Sneezing(float time) {
    Posture tickle;
    tickle.head.x = -8;
    tickle.face = {.browLift = 0.012,
                   .browTilt = 14,
                   .upperLid = 14,
                   .lowerLid = 38,
                   .mouthWidth = 0.03,
                   .mouthOpen = 0.014,
                   .smile = -0.004,
                   .flush = 0.6};
    tickle.rightArm = tickle.leftArm = {{0.27, 0.95, 0.2}, {0.6, -0.4, -1}, {}, {-0.5, -1, 0}, 0.3};

    // The copy keeps the arms and the flush of the tickle, so only what changes is written.
    Posture lull = tickle;
    lull.head.x = -2;
    lull.face.upperLid = 30;
    lull.face.mouthOpen = 0.008f;

    Posture brink = tickle;
    brink.chest.x = -12;
    brink.head.x = -17;
    brink.shrug = 0.03f;
    brink.face = {.browLift = 0.028,
                  .browTilt = 22,
                  .upperLid = -14,
                  .lowerLid = 14,
                  .mouthWidth = 0.04,
                  .mouthOpen = 0.036,
                  .smile = -0.006,
                  .flush = 0.8};
    brink.rightArm = brink.leftArm = {{0.33, 1.17, 0.21}, {0.6, -1, -0.3}, {0.1, 1, 0.3}, {-0.5, 0, 1}, 0.3};

    Posture blast = tickle;
    blast.shift = {0, -0.06, -0.05};
    blast.hips.x = 10;
    blast.chest.x = 15;
    blast.head.x = -17;
    blast.face = {
        .browLift = -0.014, .browTilt = -18, .mouthWidth = 0.055, .mouthOpen = 0.03, .smile = -0.012, .flush = 1};
    // This has to follow the assignment, which resets the lids.
    Squeeze(blast.face);
    blast.rightArm = blast.leftArm = {.wrist = {0.42, 0.86, -0.14}, .fist = 0};

    Posture dazed;
    dazed.head = {3, 0, 6};
    dazed.face = {.browTilt = 12, .upperLid = 12, .smile = -0.005, .flush = 0.7};
    // A pose named twice is held between its two times: the brink lasts from 1.8 to 1.92, and the
    // blast then snaps in within 0.11 seconds. The times rise, so kSneezeSeconds has to lie beyond
    // 2.75.
    return Through(time, {{0, {}},
                          {0.55, tickle},
                          {0.9, lull},
                          {1.8, brink},
                          {1.92, brink},
                          {2.03, blast},
                          {2.25, blast},
                          {2.75, dazed},
                          {kSneezeSeconds, dazed}});
}

Posture Flung() {
    Posture posture;
    posture.chest.x = -10;
    posture.shrug = 0.035f;
    posture.rightLeg = posture.leftLeg = {{0.1, 0.06, -0.12}, 50, 5};
    posture.rightArm = posture.leftArm = {{0.53, 1.33, 0.08}, {0.4, -1, -0.3}, {0.5, 1, 0}, kForward, 0};
    posture.face = {.browLift = 0.032,
                    .browTilt = 14,
                    .upperLid = 75,
                    .eyeSize = 1.22,
                    .mouthWidth = 0.045,
                    .mouthOpen = 0.036,
                    .smile = -0.01};
    return posture;
}

Posture Flinching(float time) {
    // Borrows the arms and face of Flung, and sets the height and legs anew.
    Posture leap = Flung();
    leap.shift.y = 0.13f;
    leap.rightLeg = leap.leftLeg = {{0.16, 0.14, -0.03}, 35, 20};

    Posture wince;
    wince.shift.y = -0.07f;
    wince.chest = {9, 0, 6};
    wince.rightArm = kHandBehind;
    wince.face = {
        .browLift = -0.008, .browTilt = 18, .mouthWidth = 0.058, .mouthOpen = 0.013, .smile = -0.012, .smirk = 8};
    Squeeze(wince.face);
    return Through(time, {{0, {}}, {0.12, leap}, {0.3, leap}, {0.46, wince}, {kFlinchSeconds, wince}});
}

Posture Fainting(float time) {
    Posture reeling;
    reeling.shift.y = -0.04f;
    reeling.chest = {-6, 0, 9};
    reeling.head = {-8, 0, 14};
    reeling.face = {.browLift = 0.02,
                    .browTilt = 18,
                    .upperLid = 22,
                    .gaze = {0, 32},
                    .mouthWidth = 0.03,
                    .mouthOpen = 0.02,
                    .smile = -0.005};
    reeling.rightArm = {{0.2, 1.54, 0.24}, {1, -0.2, 0.4}, {-1, 0.5, 0}, kForward, 0.25};

    Posture out;
    out.head = {16, 22, 0};
    out.face = {.browTilt = 14,
                .upperLid = -24,
                .lowerLid = 22,
                .mouthWidth = 0.035,
                .mouthOpen = 0.022,
                .smile = -0.004,
                .smirk = 10};
    out.rightArm = out.leftArm = {{0.6, 1.25, -0.04}, {0, -1, -0.2}, {}, kForward, 0.3};
    out.rightLeg = out.leftLeg = {{0.1, 0.01, -0.04}, 0, 30};

    // The topple is left out of the key poses, since it follows its own curve and is set on the
    // result.
    Posture posture = Through(time, {{0, {}}, {0.3, reeling}, {0.5, reeling}, {0.95, out}});
    // It gathers speed like a felled tree, and bounces once.
    const float fall = Clamp01((time - 0.3f) / 0.6f), bounce = std::sin(kPi * Clamp01((time - 0.9f) / 0.35f));
    // The square makes the fall start slowly: 21.5 at 0.6 seconds, 86 at 0.9. The bounce then
    // takes off up to 5, at about 1.08 seconds, and is over at 1.25.
    posture.topple = 86 * fall * fall - 5 * bounce;
    for (LegPosture* leg : {&posture.rightLeg, &posture.leftLeg}) leg->sole += Vec3(0, 0.1, 0.3) * bounce;
    return posture;
}

Posture Greeting(float time) {
    Posture posture;
    // Speech fades in over 0.08 seconds and out over the last 0.3, so the mouth starts and ends at
    // rest.
    const float talk = Ramp(0, 0.08f, time) * Ramp(kGreetingSeconds, kGreetingSeconds - 0.3f, time);
    // Syllables, some of them wide and some round.
    const float open = talk * std::abs(Cycle(time, 2.2f)), round = talk * (0.5f + 0.5f * Cycle(time, 1.3f, 0.25f));
    // The mouth opens 4.4 times a second and rounds 1.3 times, so the two drift apart and the
    // syllables differ.
    posture.face.mouthOpen += 0.022f * open;
    posture.face.mouthWidth -= 0.022f * round;
    posture.face.smile -= 0.011f * round;
    return posture;
}

Posture Waving(float time) {
    Posture posture;
    const float wave = Cycle(time, 2.5f);
    // The wrist and the tilt of the hand share one wave. The arm is up from time 0, with no
    // raising of its own.
    posture.rightArm = {{0.44f + 0.05f * wave, 1.42, 0.13}, {0.5, -1, 0}, {0.2f + 0.45f * wave, 1, 0}, kForward, 0};
    posture.head.z = 6;
    Grin(posture.face, 0.6f);
    return posture;
}

Posture Shrugging(float time) {
    Posture posture;
    // Only the shoulders move with time, between 0.1 and 0.5 seconds; the rest of the pose is
    // there from the start.
    posture.shrug = 0.05f * Ramp(0.1f, 0.5f, time);
    posture.rightArm = posture.leftArm = {{0.43, 1.05, 0.16}, {0, -1, -0.6}, {1, 0.15, 0.5}, kUp, 0.1};
    posture.head.z = -11;
    posture.face = {
        .browLift = 0.022, .browTilt = 10, .browSkew = 0.007, .mouthWidth = 0.04, .smile = -0.01, .smirk = 8};
    return posture;
}

}  // namespace art
