#include "engine/animation/Tween.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"

namespace {

enum class Property { Value, LocalPosition, Scale, Rotation, LocalRotation };

struct Motion {
    std::uint64_t id = 0;
    Property property = Property::Value;
    Ref<Object> target;
    Vec3 from, to;
    Quat fromRotation, toRotation;
    std::function<void(float)> apply;

    float seconds = 0, elapsed = 0;
    Ease ease = Ease::Out;
    int loops = 1;
    LoopStyle loopStyle = LoopStyle::Restart;
    bool inRealTime = false, paused = false, ended = false;

    Ref<const Entity> listener;
    std::function<void()> onComplete;

    void Pose(float fraction) const {
        switch (property) {
            case Property::Value: return apply(Lerp(from.x, to.x, fraction));
            case Property::LocalPosition: return target->SetLocalPosition(Lerp(from, to, fraction));
            case Property::Scale: return target->SetLocalScale(Lerp(from, to, fraction));
            case Property::Rotation: return target->SetRotation(Slerp(fromRotation, toRotation, fraction));
            case Property::LocalRotation: return target->SetLocalRotation(Slerp(fromRotation, toRotation, fraction));
        }
    }

    void Advance() {
        elapsed += inRealTime ? Time::RealDelta() : Time::Delta();
        if (loops == Tween::kForever && seconds > 0) elapsed = std::fmod(elapsed, 2 * seconds);
        const bool complete = seconds <= 0 || (loops != Tween::kForever && elapsed >= seconds * loops - 1e-5f);
        const int loop = complete ? loops - 1 : static_cast<int>(elapsed / seconds);
        const float fraction = complete ? 1 : elapsed / seconds - loop;
        Pose(Eased(ease, loopStyle == LoopStyle::BackAndForth && loop % 2 ? 1 - fraction : fraction));

        if (!complete || std::exchange(ended, true)) return;
        if (listener) onComplete();
    }
};

float Bounced(float t) {
    // Four parabolas, each peak a quarter of the last: where it ends, its middle, and how low it starts.
    constexpr Vec3 kArcs[] = {{1, 0, 0}, {2, 1.5, .75}, {2.5, 2.25, .9375}, {3, 2.625, .984375}};
    const float x = t * 2.75f;
    const Vec3 arc = *std::find_if(std::begin(kArcs), std::end(kArcs) - 1, [x](Vec3 next) { return x < next.x; });
    return (x - arc.y) * (x - arc.y) + arc.z;
}

}  // namespace

// The run's tweens. Ended ones are used again, so that starting one every frame allocates nothing.
class Tweens {
public:
    Tween Start(Motion motion) {
        static std::uint64_t lastId = 0;
        if (live == motions.size()) motions.push_back(std::make_unique<Motion>());
        Tween tween;
        tween.id = motion.id = ++lastId;
        *motions[live++] = std::move(motion);
        return tween;
    }

    Motion* Find(Tween tween) {
        const std::span running(motions.data(), live);
        const auto found = std::ranges::lower_bound(running, tween.id, {}, &Motion::id);
        const bool matches = found != running.end() && (*found)->id == tween.id;
        return matches && !(*found)->ended && (*found)->target ? found->get() : nullptr;
    }

    void Advance() {
        for (std::size_t i = 0, count = live; i < count; ++i) {
            Motion& motion = *motions[i];
            if (!motion.target) motion.ended = true;
            if (motion.ended || motion.paused) continue;
            if (!Application::IsSuspended() || motion.target->IsOnSystemLayer()) motion.Advance();
        }
        std::size_t kept = 0;
        for (std::size_t i = 0; i < live; ++i) {
            if (!motions[i]->ended) std::swap(motions[kept++], motions[i]);
        }
        live = kept;
    }

private:
    std::vector<std::unique_ptr<Motion>> motions;  // The live ones first, ordered by id.
    std::size_t live = 0;
};

namespace {

Tween Start(Motion motion, float seconds) {
    motion.seconds = seconds;
    return PerRun<Tweens>().Start(std::move(motion));
}

template <class Change>
Tween Changed(Tween tween, Change change) {
    if (Motion* motion = PerRun<Tweens>().Find(tween)) change(*motion);
    return tween;
}

}  // namespace

float Eased(Ease ease, float t) {
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::In: return t * t;
        case Ease::Out: return 1 - left * left;
        case Ease::InOut: return t * t * (3 - 2 * t);
        case Ease::OutBack: return 1 + left * left * (1.7f - 2.7f * left);
        case Ease::OutBounce: return Bounced(t);
    }
    return t;
}

Tween Tween::Value(const Component& owner, float from, float to, float seconds, std::function<void(float)> apply) {
    return Start({.target = owner.Owner(), .from = Vec3(from), .to = Vec3(to), .apply = std::move(apply)}, seconds);
}

Tween Tween::LocalMove(Object& target, Vec3 to, float seconds) {
    return Start({0, Property::LocalPosition, target, target.Local().position, to}, seconds);
}

Tween Tween::Scale(Object& target, Vec3 to, float seconds) {
    return Start({0, Property::Scale, target, target.Local().scale, to}, seconds);
}

Tween Tween::Rotate(Object& target, Vec3 eulerDegrees, float seconds) {
    return Start({0, Property::Rotation, target, {}, {}, target.Rotation(), Euler(eulerDegrees)}, seconds);
}

Tween Tween::LocalRotate(Object& target, Vec3 eulerDegrees, float seconds) {
    return Start({0, Property::LocalRotation, target, {}, {}, target.Local().rotation, Euler(eulerDegrees)}, seconds);
}

Tween Tween::SetEase(Ease ease) const {
    return Changed(*this, [&](Motion& motion) { motion.ease = ease; });
}

Tween Tween::InRealTime() const {
    return Changed(*this, [](Motion& motion) { motion.inRealTime = true; });
}

Tween Tween::SetLoops(int count, LoopStyle style) const {
    return Changed(*this, [&](Motion& motion) {
        motion.loops = count;
        motion.loopStyle = style;
    });
}

Tween Tween::OnComplete(const Entity& listener, std::function<void()> call) const {
    return Changed(*this, [&](Motion& motion) {
        motion.listener = listener;
        motion.onComplete = std::move(call);
    });
}

bool Tween::IsRunning() const { return PerRun<Tweens>().Find(*this) != nullptr; }

void Tween::SetPaused(bool paused) const {
    Changed(*this, [&](Motion& motion) { motion.paused = paused; });
}

void Tween::Kill() const {
    Changed(*this, [](Motion& motion) { motion.ended = true; });
}

void Tween::Rewind() const {
    Changed(*this, [](Motion& motion) {
        motion.ended = true;
        motion.Pose(0);
    });
}

void Tween::AdvanceAll() { PerRun<Tweens>().Advance(); }
