#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"

class Animator;

// The hashed name of a parameter or a state. Any text converts to one; a constexpr one costs nothing at run time.
class AnimatorId {
public:
    constexpr AnimatorId() = default;
    constexpr AnimatorId(std::string_view name) {
        for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
    }
    constexpr AnimatorId(const char* name) : AnimatorId(std::string_view(name)) {}
    constexpr AnimatorId(const std::string& name) : AnimatorId(std::string_view(name)) {}

    friend constexpr bool operator==(AnimatorId, AnimatorId) = default;

private:
    std::uint32_t hash = 2166136261u;
};

enum class ParameterType { Float, Bool, Trigger };

struct AnimatorParameter {
    AnimatorId name;
    ParameterType type = ParameterType::Bool;
    float initial = 0;
};

// Told when an animator enters and leaves a state. Every animator that uses the controller shares it.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;
    virtual void OnStateEnter(Animator& /*animator*/) const {}
    virtual void OnStateExit(Animator& /*animator*/) const {}
};

struct Motion {
    AnimationClipPtr clip;
    // In a blend tree, the values of the state's blendX and blendY at which this clip plays alone.
    Vec2 position;
};

struct AnimatorState {
    AnimatorId name;
    // None shows the layers below, one plays that clip, and several are a blend tree whose clips keep in step.
    std::vector<Motion> motions;
    AnimatorId blendX, blendY;
    // A float parameter that multiplies the speed.
    std::optional<AnimatorId> speed;
    // Starts anywhere in its loop, so that a crowd does not move as one.
    bool startsAnywhere = false;
    std::vector<std::shared_ptr<const StateBehaviour>> behaviours;
};

// A trigger stays set until a transition has used it.
struct AnimatorTransition {
    // None is any state. In `to` itself such a transition uses up its trigger, but does not restart the state.
    std::optional<AnimatorId> from;
    AnimatorId to;
    // The bool or trigger that must equal `value`. With none the transition is taken when the clip has ended.
    std::optional<AnimatorId> parameter;
    bool value = true;
    float fadeSeconds = 0;
};

// A state machine. It starts in its first state, and takes at most one transition a frame: the first that is open.
struct AnimatorLayer {
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    // How far it replaces the layers below in what its clip moves.
    float weight = 1;
};

// What an animator can play, and when. It is a value: copy one to make a variant of it.
struct AnimatorController {
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;

    // Adds the behaviour to every state of that name.
    void Attach(AnimatorId state, const std::shared_ptr<const StateBehaviour>& behaviour);
    // Replaces each use of a clip of that name by what `pick` returns for it.
    void OverrideClips(std::string_view clipName, const std::function<AnimationClipPtr()>& pick);
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;
