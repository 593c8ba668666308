#pragma once

#include <span>

#include "art/people/Posture.h"

// Stances, gaits and performances that clips are baked from.
namespace art {

inline constexpr ArmPosture kHandOnHip{{0.25, 0.905, 0.035}, {1, 0, -0.35}, {-0.7, -0.6, 0.45}, {-0.3, -0.3, -1}, 0.9};
inline constexpr ArmPosture kHandBehind{{0.1, 0.83, -0.185}, {1, 0, -0.5}, {}, {0, 0, -1}, 0.4};
inline constexpr ArmPosture kSaluting{{0.33, 1.5, 0.15}, {1, -0.3, 0.1}, {-0.75, 0.62, 0.08}, {-0.3, -0.8, 0.55}, 0};

// Opens the mouth in a grin, more widely from 0 to 1.
void Grin(Expression& face, float amount = 1);
// Closes the eyes in two happy arches.
void Beam(Expression& face);

// Adds six seconds' worth of breathing, swaying and blinking to a stance.
inline constexpr float kStandingSeconds = 6;
Posture Standing(Posture stance, float phase);

struct Gait {
    float speed;    // Metres a second.
    float seconds;  // For two steps.
    float contact;  // The share of that time which a foot spends on the ground.
    float vigour;   // From 0, a stroll, to 1, a run.
};

inline constexpr Gait kWalk{1.4, 0.78, 0.55, 0}, kRun{2.5, 0.62, 0.38, 1};

// The foot on the ground moves backwards at exactly the gait's speed.
Posture Striding(const Gait& gait, float phase);

// Yelling, with both arms in the air.
Posture Flung();

// A loop that a bool of the same name holds.
struct Emote {
    const char* name;
    float seconds;
    Posture (*act)(float phase);
};

std::span<const Emote> Emotes();

// These play once, and take the time in seconds.
inline constexpr float kSneezeSeconds = 3, kFlinchSeconds = 0.9f, kFaintSeconds = 1.5f, kGestureSeconds = 1.8f,
                       kGreetingSeconds = 1.1f;
Posture Sneezing(float time);
Posture Flinching(float time);
Posture Fainting(float time);
Posture Greeting(float time);
Posture Waving(float time);
Posture Shrugging(float time);

}  // namespace art
