#pragma once

#include <optional>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Event.h"
#include "engine/core/Rostered.h"

// Runs a controller's state machines and poses the objects below its own. It ignores unknown parameters, states and
// layers. Disabled, it leaves the pose as it is; once its object has been inactive, it starts afresh.
class Animator final : public Rostered<Animator> {
public:
    explicit Animator(AnimatorControllerPtr initial = nullptr) { SetController(std::move(initial)); }

    // Moves the object by the playing clip's root velocity, unless `moved` has a subscriber.
    bool applyRootMotion = false;
    // Plays on while the game is paused.
    bool usesRealTime = false;
    // The movement callback, raised every frame after the pose has been set.
    Event<> moved;

    const AnimatorControllerPtr& Controller() const { return controller; }
    // Resets the parameters, the states and the layers' weights. The pose fades over.
    void SetController(AnimatorControllerPtr value);

    bool HasParameter(AnimatorId name) const { return IndexOf(name).has_value(); }
    bool HasParameter(AnimatorId name, ParameterType type) const;
    float GetFloat(AnimatorId name) const;
    bool GetBool(AnimatorId name) const { return GetFloat(name) != 0; }
    // Ignores a value that is not finite.
    void SetFloat(AnimatorId name, float value);
    void SetBool(AnimatorId name, bool value) { SetFloat(name, value); }
    void SetTrigger(AnimatorId name) { SetFloat(name, 1); }

    float LayerWeight(int layer) const { return HasLayer(layer) ? layers[layer].weight : 0; }
    void SetLayerWeight(int layer, float weight);

    bool HasState(AnimatorId state, int layer = 0) const { return StateIndex(state, layer).has_value(); }
    // True from the start of the fade into the state.
    bool IsInState(AnimatorId state, int layer = 0) const;
    // Starts the state from its beginning, with a short fade.
    void Play(AnimatorId state, int layer = 0);

    // Called by the runtime once a frame.
    static void AdvanceAll();

private:
    struct Playback {
        int state = 0;
        bool entered = false;
        float phase = 0;  // In lengths of the clip.
        float weight = 1;
        float fadeSeconds = 0, fadeLeft = 0;
        Pose fadeFrom;
    };

    void OnDisable() override;

    bool HasLayer(int layer) const { return layer >= 0 && layer < std::ssize(layers); }
    std::optional<int> IndexOf(AnimatorId parameter) const;
    std::optional<int> StateIndex(AnimatorId state, int layer) const;
    const AnimatorState& StateOf(int layer) const { return controller->layers[layer].states[layers[layer].state]; }

    void Advance();
    void BindClips();
    void TakeTransition(int layer);
    void Enter(int layer, int state, float fadeSeconds);
    void Leave(int layer);
    void PlayLayer(int layer, float seconds);
    void WeighMotions(const AnimatorState& state);
    void PoseLayer(int layer);

    AnimatorControllerPtr controller;
    std::vector<float> values;
    std::vector<Playback> layers;
    ClipPlayer player;
    bool bound = false;
    Pose shown;

    // Kept between frames only for their memory.
    Pose pose, layerPose, motionPose;
    std::vector<float> motionWeights;
    std::vector<void (*)(Object&)> dueEvents;
    Vec3 rootVelocity;
};
