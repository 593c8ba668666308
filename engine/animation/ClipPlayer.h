#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"

// A local transform for each object that a ClipPlayer has bound.
using Pose = std::vector<Transform>;

// Moves `pose` towards `other` by a fraction.
void Blend(Pose& pose, const Pose& other, float fraction);

// Finds the objects that clips move below one root, samples clips into poses and puts poses on those objects.
class ClipPlayer {
public:
    // Looks the clip's targets up, the first time only. Poses made before may then be too short.
    void Bind(const AnimationClipPtr& clip, Object& root);

    // Where each object was when it was first bound.
    const Pose& RestPose() const { return rest; }
    // Overwrites what the clip moves and leaves the rest.
    void Sample(const AnimationClip& clip, float seconds, Pose& pose) const;
    void SetFloats(const AnimationClip& clip, float seconds) const;
    void Show(const Pose& pose) const;

private:
    struct Binding {
        AnimationClipPtr clip;
        std::vector<int> slots;  // For each transform track; negative when its target is missing.
        std::vector<Ref<Object>> floatTargets;
    };

    int SlotOf(const std::string& name, Object& root);
    const Binding* Find(const AnimationClip& clip) const;

    std::vector<Binding> bindings;
    std::vector<Ref<Object>> targets;
    Pose rest;
};
