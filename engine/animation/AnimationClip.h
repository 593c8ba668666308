#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

template <class T>
struct Keyframe {
    float time = 0;  // Seconds from the clip's start.
    T value{};
};

// In order of time. Values run linearly from key to key, and hold before the first and after the last.
template <class T>
using Keys = std::vector<Keyframe<T>>;

// Moves the animator's descendant of that name, or with no name its own object. A list without keys leaves that part
// of the local transform alone.
struct TransformTrack {
    std::string target;
    Keys<Vec3> position;
    Keys<Quat> rotation;
    Keys<Vec3> scale;
};

// Hands a number to `set`, with the descendant of that name. It takes no part in fades.
struct FloatTrack {
    std::string target;
    void (*set)(Object& target, float value) = nullptr;
    Keys<float> keys;
};

// Calls a component of the animator's own object as the clip passes a time: {1, Calls<&Door::OnShut>}.
struct ClipEvent {
    float time = 0;
    void (*call)(Object& owner) = nullptr;
};

// A motion. It names what it moves and holds no references, so any number of animators share it.
struct AnimationClip {
    std::string name;
    float duration = 1;
    bool loops = false;
    std::vector<TransformTrack> transforms;
    std::vector<FloatTrack> floats;
    std::vector<ClipEvent> events;
    // In the animator's own space, in metres a second; see Animator::applyRootMotion.
    Vec3 rootVelocity;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

namespace detail {

template <class Member, class Class>
Ref<Class> ComponentWith(Member Class::*, const Object& object) {
    return object.Get<Class>();
}

}  // namespace detail

template <auto Method>
void Calls(Object& owner) {
    if (const auto component = detail::ComponentWith(Method, owner)) ((*component).*Method)();
}
