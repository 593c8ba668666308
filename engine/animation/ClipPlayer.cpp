/*
 * Links clips to the objects they move and carries sampled transforms between them. Bind gives
 * each moved object a slot, and that one index counts in `targets`, `rest` and every Pose. Slots
 * are only added, so an older pose may be shorter but still matches. Sample and SetFloats need the
 * clip to be bound first; Sample writes to a pose that Show applies later, while SetFloats acts on
 * the objects at once.
 */
#include "engine/animation/ClipPlayer.h"

#include <algorithm>

namespace {

template <class T>
T Mix(const T& from, const T& to, float fraction) {
    return Lerp(from, to, fraction);
}

// Far cheaper than a spherical blend, and no different to the eye.
Quat Mix(const Quat& from, const Quat& to, float fraction) {
    // A quaternion and its negative are one rotation, so the sign picks the shorter way. It also
    // keeps the squared length of the sum at 0.5 or more for unit inputs and a fraction from 0 to
    // 1.
    const Quat sum = from * (1 - fraction) + to * (glm::dot(from, to) < 0 ? -fraction : fraction);
    return sum * (1 / std::sqrt(glm::dot(sum, sum)));
}

template <class T>
void SampleKeys(const Keys<T>& keys, float seconds, float progress, T& value) {
    // Without keys the value stays, so the pose keeps what was there.
    if (keys.empty()) return;
    if (seconds <= keys.front().time) {
        value = keys.front().value;
    } else if (seconds >= keys.back().time) {
        value = keys.back().value;
    } else {
        // The guess is right at once for evenly spaced keys.
        auto key = keys.begin() + static_cast<int>(progress * (keys.size() - 1));
        while (key->time > seconds) --key;
        while (key[1].time <= seconds) ++key;
        // The time lies strictly between the first and last key here, so both walks stay inside
        // the list. The second one passes keys with equal times, so the divisor is above 0.
        value = Mix(key->value, key[1].value, (seconds - key->time) / (key[1].time - key->time));
    }
}

Ref<Object> Target(const std::string& name, Object& root) { return name.empty() ? root : root.FindChild(name); }

}  // namespace

void Blend(Pose& pose, const Pose& other, float fraction) {
    for (std::size_t i = 0; i < std::min(pose.size(), other.size()); ++i) {
        pose[i] = {Mix(pose[i].position, other[i].position, fraction),
                   Mix(pose[i].rotation, other[i].rotation, fraction), Mix(pose[i].scale, other[i].scale, fraction)};
    }
}

void ClipPlayer::Bind(const AnimationClipPtr& clip, Object& root) {
    // Found by address; the binding below holds the clip, so no other clip can take that address.
    if (Find(*clip)) return;
    Binding binding{.clip = clip};
    for (const TransformTrack& track : clip->transforms) binding.slots.push_back(SlotOf(track.target, root));
    for (const FloatTrack& track : clip->floats) binding.floatTargets.push_back(Target(track.target, root));
    bindings.push_back(std::move(binding));
}

void ClipPlayer::Sample(const AnimationClip& clip, float seconds, Pose& pose) const {
    const float progress = Clamp01(seconds / clip.duration);
    auto track = clip.transforms.begin();
    for (const int slot : Find(clip)->slots) {
        if (slot >= 0) {
            SampleKeys(track->position, seconds, progress, pose[slot].position);
            SampleKeys(track->rotation, seconds, progress, pose[slot].rotation);
            SampleKeys(track->scale, seconds, progress, pose[slot].scale);
        }
        // Moves on for a missing target too, since `slots` has one entry per track.
        ++track;
    }
}

void ClipPlayer::SetFloats(const AnimationClip& clip, float seconds) const {
    for (std::size_t i = 0; i < clip.floats.size(); ++i) {
        float value = 0;
        SampleKeys(clip.floats[i].keys, seconds, Clamp01(seconds / clip.duration), value);
        if (Object* target = Find(clip)->floatTargets[i].TryGet()) clip.floats[i].set(*target, value);
    }
}

void ClipPlayer::Show(const Pose& pose) const {
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (Object* target = targets[i].TryGet()) target->SetLocal(pose[i]);
    }
}

int ClipPlayer::SlotOf(const std::string& name, Object& root) {
    const auto isNamed = [&](const Ref<Object>& target) { return target && target->name == name; };
    if (const auto known = std::ranges::find_if(targets, isNamed); known != targets.end())
        return known - targets.begin();
    const Ref<Object> target = Target(name, root);
    if (!target) return -1;
    // A track without a name means the root, which may be listed already. With two slots for one
    // object, the later would overwrite the earlier in Show.
    const auto slot = std::ranges::find(targets, target) - targets.begin();
    if (slot == std::ssize(targets)) {
        targets.push_back(target);
        rest.push_back(target->Local());
    }
    return slot;
}

const ClipPlayer::Binding* ClipPlayer::Find(const AnimationClip& clip) const {
    const auto found = std::ranges::find(bindings, &clip, [](const Binding& binding) { return binding.clip.get(); });
    return found == bindings.end() ? nullptr : &*found;
}
