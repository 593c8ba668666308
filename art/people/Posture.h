#pragma once

#include <initializer_list>

#include "art/people/Rig.h"
#include "engine/animation/AnimationClip.h"

// Acting, in the terms that a clip is written in. Angles are degrees. A left limb is described as if it were the right.
namespace art {

struct Expression {
    // Metres up. A positive tilt raises the inner ends, as in worry; a skew raises one brow and lowers the other.
    float browLift = 0, browTilt = 0, browSkew = 0;
    // How far each lid is drawn back from the middle of the eye. They meet when the two add up to nothing.
    float upperLid = 45, lowerLid = 95;
    float eyeSize = 1;
    Vec2 gaze;  // Right and up.
    // Half the mouth's width and height, and how far its corners are raised, in metres.
    float mouthWidth = 0.055f, mouthOpen = 0.0042f, smile = 0.017f;
    float smirk = 0;
    float flush = 0, tears = 0;
};

struct ArmPosture {
    // Where the wrist would be if the chest were upright and the shoulder at x = 0.2.
    Vec3 wrist{0.325, 0.742, 0.035};
    // The ways that the elbow, the fingers and the palm point. With no direction the fingers follow the forearm.
    Vec3 elbow{0.2, 0, -1}, fingers, palm{-1, 0, -0.35};
    float fist = 0.28f, handSize = 1.12f;
};

struct LegPosture {
    // Where the sole is below the ankle, before the foot rolls on its toe (a positive roll) or its heel.
    Vec3 sole{0.105, 0, 0};
    float roll = 0, turnOut = 9;
};

struct Posture {
    Vec3 shift{0, -0.006, 0};
    // As Euler angles, each on top of the one before.
    Vec3 hips, chest, head;
    float shrug = 0;
    ArmPosture rightArm, leftArm;
    LegPosture rightLeg, leftLeg;
    Expression face;
    // Tips the whole figure onto its back.
    float topple = 0;
};

struct Beat {
    float time;
    Posture posture;
};

// Eases from each beat to the next.
Posture Through(float time, std::initializer_list<Beat> beats);
// The same movement, made with the other side of the body.
Posture Mirrored(Posture posture);
// Shuts the eyes for a moment at `when`.
void Blink(Expression& face, float time, float when);
// A sine with `cycles` whole waves as the phase runs from 0 to 1.
float Cycle(float phase, float cycles = 1, float delay = 0);

BonePose Solve(const Posture& posture);

enum class Playing { Once, Looped };
// `act` is given the time in seconds for a clip that plays once, and the phase from 0 to 1 for a loop.
AnimationClip Bake(std::string name, float seconds, Playing playing, const std::function<Posture(float)>& act);
AnimationClipPtr Share(AnimationClip clip);

}  // namespace art
