/*
 * Describes looping performances, each as a function from a phase, 0 to 1 over the loop, to a
 * whole posture. A function starts from a default posture, derives one or two swinging values from
 * the phase and sets body, limbs and face from them. Swings run a whole number of times per loop,
 * so that the end meets the beginning. Arms and legs are given as if on the right side, so equal
 * values make a symmetrical pose, while shifts and turns of the trunk and head have a real left
 * and right. The table at the end pairs the functions with names and durations.
 */
#include "art/people/Acting.h"

#include <algorithm>

namespace art {
namespace {

// From 0 up to 1 and down again, like a bouncing ball.
float Hop(float phase, float hops = 1) { return std::abs(std::sin(kPi * phase * hops)); }

// Takes a height that may be negative, which makes a crouch: the body sinks while the soles stay
// on the ground.
void Jump(Posture& posture, float height) {
    posture.shift.y += height;
    for (LegPosture* leg : {&posture.rightLeg, &posture.leftLeg}) {
        // The foot rolls first and leaves the ground above 5 cm. At 0.15 the roll is at its full
        // 40 degrees and the sole is at 0.1 * 1.3 = 0.13.
        leg->roll = 40 * Ramp(0, 0.06f, height);
        leg->sole.y = std::max(0.f, height - 0.05f) * 1.3f;
    }
}

Posture Clap(float phase) {
    Posture posture;
    // Zero at every quarter of the loop, which is when the palms meet.
    const float apart = Hop(phase, 4);
    posture.rightArm = posture.leftArm = {
        {0.032f + 0.11f * apart, 1.08, 0.27}, {1, -0.7, -0.3}, {0.2f + 0.3f * apart, 1, 0.5}, -kRight, 0.04};
    // Dips by 12 mm as the hands come together, which gives the clap some weight.
    posture.shift.y -= 0.012f * (1 - apart);
    posture.head = {-3, 0, 7 * Cycle(phase)};
    Grin(posture.face, 0.7f);
    return posture;
}

// Leaps with both fists in the air.
Posture Victory1(float phase) {
    Posture posture;
    const float hop = Hop(phase);
    // Runs from -0.07, a crouch before the leap, up to 0.15.
    Jump(posture, 0.22f * hop - 0.07f);
    posture.rightArm = posture.leftArm = {{0.44, 1.43f + 0.14f * hop, 0.07}, {1, -0.6, 0}, {}, {-0.3, 0, 1}, 1};
    posture.chest.x = -6 * hop;
    posture.head.x = -6;
    posture.shrug = 0.025f * hop;
    Grin(posture.face, 1.25f);
    return posture;
}

// Pumps one fist.
Posture Victory2(float phase) {
    Posture posture;
    // Shifts the swing from between -1 and 1 to between 0 and 1. The fist then travels from 1.27
    // to 1.51 while the body rises by 5 cm.
    const float pump = 0.5f + 0.5f * Cycle(phase);
    posture.shift = {-0.02, -0.07f + 0.05f * pump, 0};
    posture.chest = {0, -10, 3 + 6 * pump};
    posture.head = {-4, 8, 3};
    posture.rightArm = {{0.46, 1.27f + 0.24f * pump, 0.15}, {0.6, -1, 0}, {}, {-1, 0, 0.3}, 1};
    posture.leftArm = kHandOnHip;
    posture.rightLeg.sole.x = posture.leftLeg.sole.x = 0.17f;
    Grin(posture.face, 0.5f);
    // These details must follow Grin, which is free to write to the same face.
    posture.face.browTilt = -12;
    posture.face.upperLid = 32;
    posture.face.smirk = 9;
    return posture;
}

// Stands to attention.
Posture Salute1(float phase) {
    Posture posture;
    // Leans back by 4 to 6 degrees, and that slight change is all that moves here.
    posture.chest.x = -5 - Cycle(phase);
    posture.head.x = 1;
    posture.rightArm = kSaluting;
    posture.leftArm = {.wrist = {0.29, 0.73, 0}, .palm = -kRight, .fist = 0.8};
    // The feet stand closer than the hips' 0.092 and turn out by 20 degrees.
    posture.rightLeg = posture.leftLeg = {{0.075, 0, 0}, 0, 20};
    posture.face = {.browLift = -0.004, .browTilt = -9, .upperLid = 36, .smile = 0.012};
    return posture;
}

// Bows with a hand on the heart.
Posture Salute2(float phase) {
    Posture posture;
    // Stays between 0.4 and 1, so the loop never straightens up fully.
    const float bow = 0.7f + 0.3f * Cycle(phase, 1, 0.1f);
    // The body moves back as it bends forward, which keeps it balanced over the feet.
    posture.shift = Vec3(0, -0.025, -0.06) * bow;
    posture.hips.x = 14 * bow;
    posture.chest.x = 14 * bow;
    // Tilts back against the bow, so that the face stays in view.
    posture.head = {-12 * bow, 0, 6};
    posture.rightArm = {{0.07, 1.03, 0.2}, {1, -0.6, 0}, {-1, 0.5, -0.1}, -kForward, 0.08};
    posture.leftArm = kHandBehind;
    posture.face = {.browLift = 0.014, .upperLid = -24, .lowerLid = 22, .mouthWidth = 0.058, .smile = 0.022};
    return posture;
}

// Dances from side to side.
Posture Happy(float phase) {
    Posture posture;
    const float sway = Cycle(phase);
    // Two bounces go with one sway, one for each side.
    posture.shift = {0.055f * sway, -0.05f + 0.035f * Hop(phase, 2), 0};
    posture.hips.z = 7 * sway;
    // The chest leans against the hips, which bends the body into a curve instead of tipping it
    // over.
    posture.chest = {-3, 8 * sway, -13 * sway};
    posture.head = {-5, 0, -7 * sway};
    const auto arm = [](float lift) {
        return ArmPosture{{0.43, 1.14f + 0.09f * lift, 0.19}, {0.3, -1, -0.4}, {0.8, 0.8, 0.1}, kForward, 0.05};
    };
    // Opposite signs make the hands take turns: one is at 1.23 when the other is at 1.05.
    posture.rightArm = arm(-sway);
    posture.leftArm = arm(sway);
    Grin(posture.face);
    Beam(posture.face);
    posture.face.flush = 0.75f;
    return posture;
}

// Claps both hands to the cheeks.
Posture Amazed(float phase) {
    Posture posture;
    posture.chest = {-5, 9 * Cycle(phase), 0};
    posture.shrug = 0.02f;
    posture.rightArm = posture.leftArm = {{0.17, 1.315, 0.135}, {0.5, -1, 0.5}, {0.55, 1, 0}, {-1, 0.3, -0.5}, 0.1};
    // Replaces the whole face, so anything not listed falls back to its default. A Grin or Beam
    // would have to come after this.
    posture.face = {.browLift = 0.032,
                    .browTilt = 4,
                    .upperLid = 75,
                    .eyeSize = 1.2,
                    .mouthWidth = 0.032,
                    .mouthOpen = 0.034,
                    .smile = 0.002};
    return posture;
}

// Droops and sobs.
Posture Sad(float phase) {
    Posture posture;
    // Sobs peak at phases 0.1, 0.3 and 0.5, the last at about a quarter of its strength because
    // the ramp is fading. From 0.6 on there is a quiet spell before the loop repeats.
    const float sob = Hop(phase, 5) * Ramp(0.6f, 0.3f, phase);
    posture.shift.y = -0.03f;
    posture.chest.x = 13 - 2.5f * sob;
    posture.head = {2, 8 * Cycle(phase), 7};
    posture.shrug = -0.025f + 0.02f * sob;
    posture.rightArm = posture.leftArm = {.wrist = {0.26, 0.73, 0.17}, .palm = {-0.4, 0, -1}, .fist = 0.12};
    posture.rightLeg.turnOut = posture.leftLeg.turnOut = -12;
    posture.face = {.browLift = 0.006,
                    .browTilt = 24,
                    .upperLid = 26,

                    .mouthWidth = 0.046,
                    .mouthOpen = 0.0045,
                    .smile = -0.024,
                    .tears = 1.1f + 0.2f * Cycle(phase, 3)};
    return posture;
}

// Shakes a fist and stamps.
Posture Angry(float phase) {
    Posture posture;
    // Cutting off the negative half leaves the foot on the ground between its two stamps.
    const float shake = Cycle(phase, 4), stamp = std::max(0.f, Cycle(phase, 2));
    // Leans to the right while the left foot is up, as that leg then carries the weight.
    posture.shift = {0.02f * stamp, -0.04, 0};
    posture.chest = {10, -8, 0};
    posture.head = {-4, 8 + 3 * shake, 0};
    posture.shrug = 0.03f;
    posture.rightArm = {{0.4, 1.38, 0.2f + 0.04f * shake}, {0.6, -1, 0}, {0, 1, 0.3f * shake}, {-1, 0, -0.4}, 1, 1.25};
    posture.leftArm = {.wrist = {0.36, 0.83, -0.04}, .elbow = {1, 0, -0.6}, .fist = 1};
    posture.rightLeg.sole.x = 0.15f;
    posture.leftLeg.sole = {0.16, 0.1f * stamp, 0.05};
    posture.face = {.browLift = -0.018,
                    .browTilt = -27,
                    .upperLid = 20,
                    .lowerLid = 42,
                    .mouthWidth = 0.058,
                    .mouthOpen = 0.019f + 0.004f * shake,
                    .smile = -0.018,
                    .flush = 1.15};
    return posture;
}

// Blushes, looks away and rubs the back of the head.
Posture Embarrassed(float phase) {
    Posture posture;
    posture.chest = {4, 9 * Cycle(phase), 4};
    posture.head = {7, -14, 9};
    posture.shrug = 0.02f;
    posture.rightArm = {
        {0.25, 1.47f + 0.02f * Cycle(phase, 5), -0.1}, {1, 0.1, 0.4}, {-0.5, 1, -0.3}, {-1, 0, 0.6}, 0.35};
    posture.leftArm = kHandBehind;
    // The foot behind is up on its toes and swivels between 30 degrees inwards and 2 outwards.
    posture.rightLeg = {{0.1, 0, -0.12}, 38, -14 + 16 * Cycle(phase, 2)};
    posture.face = {.browLift = 0.012,
                    .browTilt = 18,
                    .upperLid = 34,
                    .gaze = {-20, -10},
                    .mouthWidth = 0.042,
                    .mouthOpen = 0.01,
                    .smile = 0.005,
                    .smirk = -11,
                    .flush = 1.3};
    return posture;
}

// Cowers behind both hands, with knocking knees.
Posture Afraid(float phase) {
    Posture posture;
    // Seven shivers a loop drive the body, head, hands, feet and mouth together, so that the
    // figure trembles as one.
    const float shiver = Cycle(phase, 7);
    posture.shift = {0.005f * shiver, -0.1, -0.06};
    posture.hips.x = 10;
    posture.chest = {-14, 12, 0};
    posture.head = {7, -4 + 1.5f * shiver, 0};
    posture.shrug = 0.045f;
    posture.rightArm =
        posture.leftArm = {{0.19f + 0.005f * shiver, 1.18, 0.29}, {0.5, -1, 0}, {0.15, 1, -0.1}, kForward, 0.25};
    // Feet set wide but turned in by 15 to 25 degrees bring the knees towards each other.
    posture.rightLeg = posture.leftLeg = {{0.15, 0, 0}, 0, -20 + 5 * shiver};
    posture.face = {.browLift = 0.026,
                    .browTilt = 24,
                    .upperLid = 70,
                    .eyeSize = 1.12,
                    .gaze = {-8, 0},
                    .mouthWidth = 0.062,
                    .mouthOpen = 0.014f + 0.002f * shiver,
                    .smile = -0.016};
    return posture;
}

// Swats at bees, from one foot to the other.
Posture Scared(float phase) {
    Posture posture;
    const float dodge = Cycle(phase);
    posture.shift = {-0.04f * dodge, -0.05, 0};
    posture.chest = {6, 18 * dodge, 9 * dodge};
    // Turns against the chest and a little later, as if looking back at the bees.
    posture.head = {-6, -22 * Cycle(phase, 1, 0.15f), 0};
    posture.shrug = 0.04f;
    const auto swat = [&](float delay) {
        // Two swings a quarter of a turn apart carry the hand round an ellipse, between 1.30 and
        // 1.54 in height.
        const float round = Cycle(phase, 3, delay), across = Cycle(phase, 3, delay + 0.25f);
        return ArmPosture{{0.4f + 0.08f * across, 1.42f + 0.12f * round, 0.2f - 0.08f * across},
                          {0.7, -1, 0},
                          {0.6f * round, 1, 0},
                          kForward,
                          0.05};
    };
    posture.rightArm = swat(0);
    // Half a turn behind the right arm, so one hand is up while the other is down.
    posture.leftArm = swat(0.5f);
    // The two halves of one swing lift the feet in turn, so they are never both off the ground.
    posture.rightLeg.sole.y = 0.13f * std::max(0.f, Cycle(phase, 2));
    posture.leftLeg.sole.y = 0.13f * std::max(0.f, -Cycle(phase, 2));
    posture.face = {.browLift = 0.024,
                    .browTilt = 22,
                    .upperLid = 70,
                    .eyeSize = 1.12,
                    .gaze = {22 * dodge, 14},
                    .mouthWidth = 0.052,
                    .mouthOpen = 0.034,
                    .smile = -0.018};
    return posture;
}

// The durations set the tempo: four claps in 1.3 seconds are about three a second, and Afraid
// shivers seven times a second. Changing a count in a function calls for another look at its
// duration here.
constexpr Emote kEmotes[] = {
    {"Clap", 1.3, Clap},         {"Victory1", 0.62, Victory1},
    {"Victory2", 0.6, Victory2}, {"Salute1", 2, Salute1},
    {"Salute2", 2.4, Salute2},   {"Happy", 1, Happy},
    {"Amazed", 2, Amazed},       {"Sad", 2.4, Sad},
    {"Angry", 1, Angry},         {"Embarrassed", 2, Embarrassed},
    {"Afraid", 1, Afraid},       {"Scared", 1.2, Scared},
};

}  // namespace

// Views a constant table, so the span stays valid for as long as the program runs.
std::span<const Emote> Emotes() { return kEmotes; }

}  // namespace art
