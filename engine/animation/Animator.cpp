/*
 * Turns a controller's states, transitions and parameter values into one pose a frame. Advance
 * first moves each layer's state machine, then plays the layers from the bottom up into `pose`,
 * shows it, and last raises the clip events it has collected. `values` and `layers` run parallel
 * to the controller's own lists, so SetController rebuilds them together. Behaviours and events
 * may call back into the animator, so Enter and Leave hold on to the controller and the loops test
 * the layer index anew.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace {

constexpr float kCutFadeSeconds = 0.3f;
// A stall, such as a scene being built, must not skip a fade.
constexpr float kLongestRealStep = 0.1f;
// A clip with a smaller share of a blend tree is not worth sampling.
constexpr float kLeastWeight = 0.01f;

// A looping clip wraps and any other holds its last moment: phase 1.25 of a 2 s clip gives 0.5 s
// or 2 s.
float SecondsAt(const AnimationClip& clip, float phase) {
    return (clip.loops ? phase - std::floor(phase) : std::min(phase, 1.f)) * clip.duration;
}

// A step includes its start and leaves out its end, except for the end of a clip that does not loop.
bool Passes(const AnimationClip& clip, float eventSeconds, float fromPhase, float toPhase) {
    const float phase = eventSeconds / clip.duration;
    // True when some whole number of loops added to the event's phase lands inside the step. An
    // event at 0.1 in a step from 0.95 to 1.15 gives ceil(0.85) = 1 < 1.05, so it is raised after
    // the wrap.
    if (clip.loops) return std::ceil(fromPhase - phase) < toPhase - phase;
    // The end counts as soon as it is reached, since a transition may leave the state before a
    // next step could raise it.
    return phase >= 1 ? fromPhase < 1 && toPhase >= 1 : fromPhase <= phase && phase < toPhase;
}

}  // namespace

void Animator::SetController(AnimatorControllerPtr value) {
    // The exit behaviours run while the old controller is still set, because StateOf reads it.
    for (int layer = 0; HasLayer(layer); ++layer) Leave(layer);
    controller = std::move(value);
    values.clear();
    layers.clear();
    bound = false;
    if (!controller) return;
    for (const AnimatorParameter& parameter : controller->parameters) values.push_back(parameter.initial);
    for (const AnimatorLayer& layer : controller->layers) layers.push_back({.weight = layer.weight});
}

bool Animator::HasParameter(AnimatorId name, ParameterType type) const {
    const auto index = IndexOf(name);
    return index && controller->parameters[*index].type == type;
}

float Animator::GetFloat(AnimatorId name) const {
    const auto index = IndexOf(name);
    return index ? values[*index] : 0;
}

void Animator::SetFloat(AnimatorId name, float value) {
    // A NaN in a speed parameter would stay in the layer's phase until the next Enter.
    if (const auto index = IndexOf(name); index && std::isfinite(value)) values[*index] = value;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (HasLayer(layer)) layers[layer].weight = Clamp01(weight);
}

bool Animator::IsInState(AnimatorId state, int layer) const { return HasLayer(layer) && StateOf(layer).name == state; }

void Animator::Play(AnimatorId state, int layer) {
    if (const auto index = StateIndex(state, layer)) Enter(layer, *index, kCutFadeSeconds);
}

void Animator::AdvanceAll() {
    Enabled().ForEach([](Animator& animator) {
        if (Application::GetsFrames(animator)) animator.Advance();
    });
}

void Animator::OnDisable() {
    Rostered::OnDisable();
    if (Owner().IsActive()) return;
    // Passing its own controller resets everything else. With `shown` empty, the next entry has no
    // pose to fade from and cuts.
    SetController(controller);
    shown.clear();
}

std::optional<int> Animator::IndexOf(AnimatorId parameter) const {
    for (int i = 0; i < std::ssize(values); ++i) {
        if (controller->parameters[i].name == parameter) return i;
    }
    return std::nullopt;
}

std::optional<int> Animator::StateIndex(AnimatorId state, int layer) const {
    if (!HasLayer(layer)) return std::nullopt;
    const auto& states = controller->layers[layer].states;
    const auto found = std::ranges::find(states, state, &AnimatorState::name);
    return found == states.end() ? std::nullopt : std::optional<int>(found - states.begin());
}

void Animator::Advance() {
    for (int layer = 0; HasLayer(layer); ++layer) {
        if (!layers[layer].entered) Enter(layer, 0, layer == 0 ? kCutFadeSeconds : 0);
        TakeTransition(layer);
    }
    // A behaviour may have taken the controller away or put in another, so binding waits until
    // here.
    if (!controller) return;
    if (!bound) BindClips();

    const float seconds = usesRealTime ? std::min(Time::RealDelta(), kLongestRealStep) : Time::Delta();
    // From the rest pose each frame, so an object that no current clip moves returns to it.
    // Binding comes first because it lengthens the rest pose.
    pose = player.RestPose();
    rootVelocity = {};
    for (int layer = 0; HasLayer(layer); ++layer) PlayLayer(layer, seconds);
    player.Show(pose);
    shown.swap(pose);

    if (moved.SubscriberCount() > 0) {
        moved.Raise();
    } else if (applyRootMotion) {
        Owner().SetPosition(Owner().Position() + Owner().Rotation() * rootVelocity * seconds);
    }
    // Last, because a handler may do anything to this animator.
    for (const auto call : dueEvents) call(Owner());
    dueEvents.clear();
}

void Animator::BindClips() {
    for (const AnimatorLayer& layer : controller->layers) {
        for (const AnimatorState& state : layer.states) {
            for (const Motion& motion : state.motions) player.Bind(motion.clip, Owner());
        }
    }
    bound = true;
}

void Animator::TakeTransition(int layer) {
    if (!HasLayer(layer)) return;
    const AnimatorState& state = StateOf(layer);
    for (const AnimatorTransition& transition : controller->layers[layer].transitions) {
        if (transition.from && *transition.from != state.name) continue;
        if (transition.parameter) {
            const auto index = IndexOf(*transition.parameter);
            if (!index || (values[*index] != 0) != transition.value) continue;
            // Used up before the check for the current state below, so that a trigger asking for
            // the state already playing does not linger and act later.
            if (controller->parameters[*index].type == ParameterType::Trigger) values[*index] = 0;
        } else if (layers[layer].phase < 1) {
            continue;
        }
        if (!transition.from && transition.to == state.name) continue;
        if (const auto target = StateIndex(transition.to, layer)) Enter(layer, *target, transition.fadeSeconds);
        // Enter may have replaced the controller whose list this loop walks, so the loop must not
        // go on.
        return;
    }
}

// The fade starts from the pose last shown, so it may interrupt another fade or follow a swap of the controller.
void Animator::Enter(int layer, int state, float fadeSeconds) {
    // Holding the old controller keeps its address from being reused, which the comparison below
    // relies on, and keeps its behaviours alive through the loop at the end.
    const AnimatorControllerPtr held = controller;
    Leave(layer);
    // `state` is an index into the old controller and means nothing in a new one.
    if (controller != held) return;
    Playback& playback = layers[layer];
    playback.state = state;
    playback.entered = true;
    playback.phase = StateOf(layer).startsAnywhere ? CosmeticRandom().Value() : 0;
    playback.fadeSeconds = playback.fadeLeft = fadeSeconds;
    playback.fadeFrom = shown;
    for (const auto& behaviour : StateOf(layer).behaviours) behaviour->OnStateEnter(*this);
}

void Animator::Leave(int layer) {
    // Cleared first, so a behaviour that causes another Leave does not raise the exit twice.
    if (!std::exchange(layers[layer].entered, false)) return;
    const AnimatorControllerPtr held = controller;
    for (const auto& behaviour : StateOf(layer).behaviours) behaviour->OnStateExit(*this);
}

void Animator::PlayLayer(int layer, float seconds) {
    Playback& playback = layers[layer];
    const AnimatorState& state = StateOf(layer);
    playback.fadeLeft = std::max(playback.fadeLeft - seconds, 0.f);
    WeighMotions(state);

    if (!state.motions.empty()) {
        float lengthsPerSecond = 0;
        for (std::size_t i = 0; i < state.motions.size(); ++i) {
            // The mean rate keeps all the clips at one shared phase: clips of 1 s and 2 s at half
            // weight each advance 0.5 / 1 + 0.5 / 2 = 0.75 lengths a second.
            lengthsPerSecond += motionWeights[i] / state.motions[i].clip->duration;
            rootVelocity += state.motions[i].clip->rootVelocity * motionWeights[i] * playback.weight;
        }
        const float before = playback.phase;
        playback.phase += seconds * lengthsPerSecond * (state.speed ? GetFloat(*state.speed) : 1);

        // Only the heaviest clip sets floats and raises events, so an event marked in several
        // blended clips comes once.
        const AnimationClip& leading =
            *state.motions[std::ranges::max_element(motionWeights) - motionWeights.begin()].clip;
        player.SetFloats(leading, SecondsAt(leading, playback.phase));
        for (const ClipEvent& event : leading.events) {
            if (Passes(leading, event.time, before, playback.phase)) dueEvents.push_back(event.call);
        }
        // Whole loops beyond the first would only cost precision.
        if (playback.phase >= 2) playback.phase -= 1;
    }
    // A state without motions still needs posing while it fades, so that the old pose gives way to
    // the layers below.
    if (playback.weight > 0 && (!state.motions.empty() || playback.fadeLeft > 0)) PoseLayer(layer);
}

// Gradient bands: a clip's weight falls from 1 at its own position to 0 at each other clip's.
void Animator::WeighMotions(const AnimatorState& state) {
    motionWeights.assign(state.motions.size(), 1);
    if (state.motions.size() < 2) return;
    const Vec2 point(GetFloat(state.blendX), GetFloat(state.blendY));
    float total = 0;
    for (std::size_t i = 0; i < state.motions.size(); ++i) {
        const Vec2 own = state.motions[i].position;
        for (const Motion& other : state.motions) {
            const Vec2 step = other.position - own;
            if (step == Vec2()) continue;
            // With clips at x = 0, 1 and 3 and the point at 2, the first gets 1 - 2 / 1 = -1, cut
            // to 0 below, and the other two get 0.5 each.
            motionWeights[i] = std::min(motionWeights[i], 1 - glm::dot(point - own, step) / glm::dot(step, step));
        }
        if (motionWeights[i] < kLeastWeight) motionWeights[i] = 0;
        total += motionWeights[i];
    }
    // The clip nearest to the point has at least 0.5, so the total is not 0.
    for (float& weight : motionWeights) weight /= total;
}

void Animator::PoseLayer(int layer) {
    const Playback& playback = layers[layer];
    const std::vector<Motion>& motions = StateOf(layer).motions;
    layerPose = pose;
    float total = 0;
    for (std::size_t i = 0; i < motions.size(); ++i) {
        if (motionWeights[i] == 0) continue;
        const AnimationClip& clip = *motions[i].clip;
        if (total == 0) {
            player.Sample(clip, SecondsAt(clip, playback.phase), layerPose);
        } else {
            motionPose = pose;
            player.Sample(clip, SecondsAt(clip, playback.phase), motionPose);
            // A running mix: weights 0.5, 0.3 and 0.2 blend in at 0.3 / 0.8 = 0.375 and then 0.2 /
            // 1, which leaves each clip its own share.
            Blend(layerPose, motionPose, motionWeights[i] / (total + motionWeights[i]));
        }
        total += motionWeights[i];
    }
    if (playback.fadeLeft > 0) {
        // The share of the old pose: near 1 at first, 0.5 with 0.15 s of 0.3 s left. A fade of 0 s
        // does not get here, so the two edges differ.
        Blend(layerPose, playback.fadeFrom, glm::smoothstep(0.f, playback.fadeSeconds, playback.fadeLeft));
    }
    if (playback.weight < 1) {
        Blend(pose, layerPose, playback.weight);
    } else {
        pose.swap(layerPose);
    }
}
