/*
 * Builds the two animator controllers that guests share. Functions from a phase to a posture are
 * baked into clips, the clips become states, and the states are gathered into layers: the body at
 * the bottom, gestures above it, and at the desk a greeting on top. The functions for the lower
 * two layers also add the parameters their transitions wait for. The desk's controller is a copy
 * of the walking one with another standing clip, so a change to the walking one reaches both.
 */
#include "art/people/GuestControllers.h"

#include <algorithm>

#include "art/people/Acting.h"

namespace art {
namespace {

constexpr AnimatorId kIdle{"Idle"}, kHit{"Hit"}, kNoGesture{"NoGesture"}, kGreeting{"Greeting"}, kSilent{"Silent"};

// From 0 up to 1 and back, between two phases.
float During(float phase, float from, float to) {
    // From 0.3 to 0.6 this climbs until 0.37, holds 1 until 0.53 and is back at 0 by 0.6. A window
    // shorter than 0.14 never gets to 1.
    return Ramp(from, from + 0.07f, phase) * Ramp(to, to - 0.07f, phase);
}

// Adds to the posture, so several glances can follow each other in one clip. The direction is
// sideways, then up: {24, 3} turns the head by 24, raises it by 3 and moves the gaze by 10.8 and
// 1.35.
void Glance(Posture& posture, float phase, float from, float to, Vec2 direction) {
    // The eyes get there before the head.
    posture.face.gaze += direction * 0.45f * During(phase, from - 0.02f, to - 0.02f);
    posture.head += Vec3(-direction.y, direction.x, 0) * During(phase, from, to);
}

Posture AtEase(float phase) {
    Posture posture;
    Glance(posture, phase, 0.3f, 0.6f, {24, 3});
    return posture;
}

Posture Impatient(float phase) {
    Posture posture;
    posture.shift.x = -0.025f;
    posture.rightArm = posture.leftArm = kHandOnHip;
    // Dropping the negative half of the beat makes the foot tap one way only, and the window lets
    // it rest before 0.1 and after 0.7.
    posture.rightLeg = {{0.14, 0, 0.07}, -16 * std::max(0.f, Cycle(phase, 12)) * During(phase, 0.1f, 0.7f), 22};
    posture.face = {.browSkew = 0.006, .upperLid = 30, .mouthWidth = 0.04, .smile = 0.003, .smirk = 7};
    // This has to follow the line that sets the whole face, which would wipe out the gaze.
    Glance(posture, phase, 0.65f, 0.92f, {-16, 9});
    return posture;
}

Posture Sightseeing(float phase) {
    Posture posture;
    posture.rightArm = posture.leftArm = kHandBehind;
    posture.chest.x = -3;
    Grin(posture.face, 0.1f);
    Glance(posture, phase, 0.08f, 0.42f, {-34, 13});
    Glance(posture, phase, 0.6f, 0.85f, {20, 2});
    return posture;
}

Posture WatchingTheTime(float phase) {
    Posture looking;
    looking.leftArm = {{0.1, 1.1, 0.3}, {1, -0.3, 0}, {}, {0, -1, 0.3}, 0.9};
    looking.head = {17, -10, 0};
    looking.face = {.browLift = 0.01, .upperLid = 24, .gaze = {0, -18}, .mouthWidth = 0.035, .smile = -0.002};
    // The plain posture stands at both ends, so the loop closes without a jump. The look itself is
    // held from 0.4 to 0.6.
    return Through(phase, {{0.3, {}}, {0.4, looking}, {0.6, looking}, {0.7, {}}});
}

// Leans out of the line to see what is taking so long.
Posture Peeking(float phase) {
    Posture leaning;
    leaning.shift = {-0.07, -0.02, 0};
    leaning.hips.z = 6;
    leaning.chest.z = 14;
    // Takes back 9 of the 20 that hips and chest lean together, so the head stays more upright
    // than the trunk.
    leaning.head.z = -9;
    leaning.rightLeg.roll = 25;
    leaning.rightArm.wrist = {0.36, 0.8, 0.06};
    leaning.leftArm = kHandOnHip;
    leaning.face = {.browLift = 0.018, .upperLid = 60, .mouthWidth = 0.028, .mouthOpen = 0.012, .smile = 0.002};
    return Through(phase, {{0.2, {}}, {0.32, leaning}, {0.68, leaning}, {0.8, {}}});
}

// Faces the officer with a hopeful smile, and only steals a look aside.
Posture AtTheDesk(float phase) {
    Posture posture;
    posture.shift.x = 0.018f;
    posture.hips.z = 2.5f;
    posture.chest.z = -4;
    posture.head = {-2 + 4 * During(phase, 0.8f, 0.94f), 0, 1 + 4 * During(phase, 0.05f, 0.45f)};
    posture.leftLeg = {{0.12, 0, 0.04}, 0, 18};
    posture.leftArm.wrist = {0.315, 0.765, 0.09};
    posture.rightArm.fist = 0.3f + 0.3f * During(phase, 0.5f, 0.75f) * (1 + Cycle(phase, 9));
    posture.face.browLift = 0.004f + 0.01f * During(phase, 0.05f, 0.4f);
    posture.face.mouthOpen += 0.011f * During(phase, 0.05f, 0.4f);
    posture.face.smile += 0.004f;
    // Not a Glance, because the head must keep facing ahead. The ramps are only 0.02 long, so the
    // eyes dart over and back.
    posture.face.gaze.x = 16 * Ramp(0.52f, 0.54f, phase) * Ramp(0.68f, 0.66f, phase);
    return posture;
}

// Every stance gets the same length and loops, so that one can stand in for another in the same
// state.
AnimationClipPtr Stand(std::string name, Posture (*stance)(float)) {
    return Share(Bake(std::move(name), kStandingSeconds, Playing::Looped,
                      [=](float phase) { return Standing(stance(phase), phase); }));
}

AnimationClipPtr Stride(std::string name, const Gait& gait) {
    AnimationClip clip =
        Bake(std::move(name), gait.seconds, Playing::Looped, [&](float phase) { return Striding(gait, phase); });
    clip.rootVelocity = kForward * gait.speed;
    return Share(std::move(clip));
}

// A gesture leaves the trunk and the legs to the layer below.
AnimationClipPtr Gesture(const char* name, Posture (*act)(float)) {
    AnimationClip clip = Bake(name, kGestureSeconds, Playing::Once, act);
    // The list names just the right one of each pair, hence the test for the left one too. Head,
    // arms and face keep their tracks.
    for (const int bone : {kHips, kChest, kThigh, kShin, kFoot}) {
        std::erase_if(clip.transforms, [&](const TransformTrack& track) {
            return track.target == BoneName(bone) || track.target == BoneName(LeftOf(bone));
        });
    }
    return Share(std::move(clip));
}

AnimatorLayer BodyLayer(std::vector<AnimatorParameter>& parameters) {
    AnimatorLayer layer;
    // The three motions are placed by "Blend" and "Vel_x": standing at the default place, walking
    // at -0.3 and 6.4, running at kRunningBlend.
    layer.states.push_back(
        {.name = kIdle,
         .motions = {{IdleVariations()[0]}, {Stride("Walk", kWalk), {-0.3, 6.4}}, {Stride("Run", kRun), kRunningBlend}},
         .blendX = "Blend",
         .blendY = "Vel_x",
         .startsAnywhere = true});
    layer.states.push_back({kHit, {{Share(Bake("Hit", kFlinchSeconds, Playing::Once, Flinching))}}});
    // Each gives source, target, parameter, wanted value and length of the blend. With no source
    // it starts from any state, so a guest can faint or be hit in the middle of an emote.
    layer.transitions = {
        {{}, kFaintState, kFaintState, true, 0.1}, {{}, kHit, kHit, true, 0.05}, {kHit, kIdle, {}, true, 0.3}};

    // Parameter and state share the clip's name. The state lasts while the parameter is true, and
    // is entered from and left to Idle, so one emote reaches the next by way of Idle.
    const auto addHeld = [&](AnimationClip clip) {
        // Copied first, because the clip is moved away two lines on.
        const AnimatorId name = clip.name;
        parameters.push_back({name});
        layer.states.push_back({name, {{Share(std::move(clip))}}});
        layer.transitions.push_back({kIdle, name, name, true, 0.22});
        layer.transitions.push_back({name, kIdle, name, false, 0.3});
    };
    for (const Emote& emote : Emotes()) addHeld(Bake(emote.name, emote.seconds, Playing::Looped, emote.act));
    addHeld(Bake("Sneeze", kSneezeSeconds, Playing::Once, Sneezing));
    // The name has to equal kFaintState, which the transition from any state waits for.
    addHeld(Bake("Fainted", kFaintSeconds, Playing::Once, Fainting));
    return layer;
}

AnimatorLayer GestureLayer(std::vector<AnimatorParameter>& parameters) {
    // At weight 0 the layer shows nothing, so it must be given weight before a trigger has a
    // visible effect.
    AnimatorLayer layer{.states = {{kNoGesture}}, .weight = 0};
    constexpr std::pair<const char*, Posture (*)(float)> kGestures[] = {{"Gesture1", Waving}, {"Gesture2", Shrugging}};
    for (const auto& [name, act] : kGestures) {
        parameters.push_back({name, ParameterType::Trigger});
        layer.states.push_back({name, {{Gesture(name, act)}}});
        layer.transitions.push_back({{}, name, name, true, 0.25});
        layer.transitions.push_back({name, kNoGesture, {}, true, 0.3});
    }
    return layer;
}

// Plays once, as soon as the controller takes over, and moves only the mouth.
AnimatorLayer GreetingLayer() {
    AnimationClip clip = Bake("Greeting", kGreetingSeconds, Playing::Once, Greeting);
    // Relies on Bake writing the tracks in the order of the bones, and on the mouth's bones being
    // the last before the paired ones.
    clip.transforms = std::vector(clip.transforms.begin() + kMouth, clip.transforms.begin() + kFirstPairedBone);
    // The greeting is the first state, and nothing leads back to it from the silent one, which has
    // no motion and leaves the mouth to the layers below.
    return {.states = {{kGreeting, {{Share(std::move(clip))}}}, {kSilent}},
            .transitions = {{kGreeting, kSilent, {}, true, 0.1}}};
}

}  // namespace

const std::vector<AnimationClipPtr>& IdleVariations() {
    // The first must be the one named kIdleClipName: BodyLayer takes it by index, and
    // DeskController replaces it by name.
    static const std::vector clips{Stand(kIdleClipName, AtEase), Stand("Impatient", Impatient),
                                   Stand("Sightseeing", Sightseeing), Stand("WatchingTheTime", WatchingTheTime),
                                   Stand("Peeking", Peeking)};
    return clips;
}

const AnimatorControllerPtr& WalkingController() {
    static const AnimatorControllerPtr shared = [] {
        auto controller = std::make_shared<AnimatorController>();
        controller->parameters = {
            {"Blend", ParameterType::Float}, {"Vel_x", ParameterType::Float}, {kHit, ParameterType::Trigger}};
        // The parameters are set before this, since both calls append to them. Braces evaluate
        // from left to right, and the order makes gestures layer 1.
        controller->layers = {BodyLayer(controller->parameters), GestureLayer(controller->parameters)};
        return controller;
    }();
    return shared;
}

const AnimatorControllerPtr& DeskController() {
    static const AnimatorControllerPtr shared = [] {
        // The copy has layers of its own, so the changes below don't touch guests who are walking.
        auto controller = std::make_shared<AnimatorController>(*WalkingController());
        controller->OverrideClips(kIdleClipName, [] { return Stand("AtTheDesk", AtTheDesk); });
        // Added last, so that the gestures keep their index.
        controller->layers.push_back(GreetingLayer());
        return controller;
    }();
    return shared;
}

}  // namespace art
