/*
 * Keeps a run's tweens in one list and steps them once a frame. A Tween holds only an id; its
 * methods go through Find, so they do nothing once the tween has ended or its target is gone. Ids
 * rise and new courses go behind the live ones, which keeps the list sorted for Find's binary
 * search. Ending a tween only sets a flag, and Tweens::Advance clears up after the callbacks of
 * that frame have run.
 */
#include "engine/animation/Tween.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"

namespace {

enum class Property { Value, LocalPosition, Scale, Rotation, LocalRotation };

// What a Tween names.
struct Course {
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
        // Wraps at two loops, not one, so that a back-and-forth keeps its direction: with 1 s, 2.3
        // becomes 0.3 and goes out, while 1.3 is on its way back.
        if (loops == Tween::kForever && seconds > 0) elapsed = std::fmod(elapsed, 2 * seconds);
        // The margin spares a tween one more frame when rounding leaves the sum just short of its
        // end.
        const bool complete = seconds <= 0 || (loops != Tween::kForever && elapsed >= seconds * loops - 1e-5f);
        const int loop = complete ? loops - 1 : static_cast<int>(elapsed / seconds);
        const float fraction = complete ? 1 : elapsed / seconds - loop;
        // Two loops back and forth end in loop 1 at 1 - 1 = 0, the starting value.
        Pose(Eased(ease, loopStyle == LoopStyle::BackAndForth && loop % 2 ? 1 - fraction : fraction));

        // `apply` may have killed the tween during Pose, which then skips the completion. The flag
        // is set before the call, so the handle no longer counts as running inside it.
        if (!complete || std::exchange(ended, true)) return;
        if (listener) onComplete();
    }
};

}  // namespace

// The run's tweens. Ended ones are used again, so that starting one every frame allocates nothing.
class Tweens {
public:
    Tween Start(Course course) {
        // Unique in the process, so that a handle from an earlier run names nothing.
        static std::uint64_t lastId = 0;
        // Each course has its own allocation, so one that is stepping stays put when its callback
        // starts another and the list grows.
        if (live == courses.size()) courses.push_back(std::make_unique<Course>());
        Tween tween;
        tween.id = course.id = ++lastId;
        *courses[live++] = std::move(course);
        return tween;
    }

    Course* Find(Tween tween) {
        const std::span running(courses.data(), live);
        const auto found = std::ranges::lower_bound(running, tween.id, {}, &Course::id);
        const bool matches = found != running.end() && (*found)->id == tween.id;
        return matches && !(*found)->ended && (*found)->target ? found->get() : nullptr;
    }

    void Advance() {
        // The count is taken first, so a tween started by a callback waits for the next frame.
        for (std::size_t i = 0, count = live; i < count; ++i) {
            Course& course = *courses[i];
            if (!course.target) course.ended = true;
            if (course.ended || course.paused) continue;
            if (!Application::IsSuspended() || course.target->IsOnSystemLayer()) course.Advance();
        }
        std::size_t kept = 0;
        for (std::size_t i = 0; i < live; ++i) {
            // Swapping puts ended courses behind the live ones for reuse and keeps the live ones
            // in order: 1, 2, 3 with 2 ended becomes 1, 3, 2.
            if (!courses[i]->ended) std::swap(courses[kept++], courses[i]);
        }
        live = kept;
    }

private:
    std::vector<std::unique_ptr<Course>> courses;  // The live ones first, ordered by id.
    std::size_t live = 0;
};

namespace {

Tween Start(Course course, float seconds) {
    course.seconds = seconds;
    return PerRun<Tweens>().Start(std::move(course));
}

template <class Change>
Tween Changed(Tween tween, Change change) {
    if (Course* course = PerRun<Tweens>().Find(tween)) change(*course);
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
        // Overshoots, then settles: 0 at t = 0, 1.0875 at 0.5 and 1 at the end.
        case Ease::OutBack: return 1 + left * left * (1.7f - 2.7f * left);
    }
    return t;
}

Tween Tween::Value(const Component& owner, float from, float to, float seconds, std::function<void(float)> apply) {
    return Start({.target = owner.Owner(), .from = Vec3(from), .to = Vec3(to), .apply = std::move(apply)}, seconds);
}

Tween Tween::LocalMove(Object& target, Vec3 to, float seconds) {
    // The braces fill Course in the order of its fields, so a field added in between would shift
    // them.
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
    return Changed(*this, [&](Course& course) { course.ease = ease; });
}

Tween Tween::InRealTime() const {
    return Changed(*this, [](Course& course) { course.inRealTime = true; });
}

Tween Tween::SetLoops(int count, LoopStyle style) const {
    return Changed(*this, [&](Course& course) {
        course.loops = count;
        course.loopStyle = style;
    });
}

Tween Tween::OnComplete(const Entity& listener, std::function<void()> call) const {
    return Changed(*this, [&](Course& course) {
        // A second call replaces the first.
        course.listener = listener;
        course.onComplete = std::move(call);
    });
}

// True of a paused tween as well.
bool Tween::IsRunning() const { return PerRun<Tweens>().Find(*this) != nullptr; }

void Tween::SetPaused(bool paused) const {
    Changed(*this, [&](Course& course) { course.paused = paused; });
}

void Tween::Kill() const {
    Changed(*this, [](Course& course) { course.ended = true; });
}

void Tween::Rewind() const {
    Changed(*this, [](Course& course) {
        // Set before Pose, so that an `apply` that calls Rewind again does not recurse.
        course.ended = true;
        course.Pose(0);
    });
}

void Tween::AdvanceAll() { PerRun<Tweens>().Advance(); }
