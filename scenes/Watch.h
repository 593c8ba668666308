#pragma once

#include <functional>
#include <optional>

#include "engine/core/Object.h"

// With these, scene data dresses what the game does in a sound, an effect or a hint, without the game having to know.
// They work late in each frame while their object is shown. Like wired listeners, they capture Refs, never pointers.
namespace scenes {

class Watch final : public Component {
public:
    explicit Watch(std::function<void()> eachFrame) : look(std::move(eachFrame)) {}

private:
    void OnLateFrame() override { look(); }

    std::function<void()> look;
};

inline void EveryFrame(Object& owner, std::function<void()> look) { owner.Add<Watch>(std::move(look)); }

// Reacts to each change of a value, with the value before and the value now.
template <class Read, class React>
void OnChange(Object& owner, Read read, React react) {
    EveryFrame(owner, [read, react, last = std::optional<std::invoke_result_t<Read>>()]() mutable {
        const auto now = read();
        const auto before = std::exchange(last, now);
        if (before && *before != now) react(*before, now);
    });
}

// Each time the number goes up, or the condition comes true.
template <class Read, class React>
void OnRise(Object& owner, Read read, React react) {
    OnChange(owner, read, [react](auto before, auto now) {
        if (now > before) react();
    });
}

// The first time that the condition holds, even if it does from the start.
template <class Condition, class React>
void Once(Object& owner, Condition holds, React react) {
    EveryFrame(owner, [holds, react, done = false]() mutable {
        if (done || !holds()) return;
        done = true;
        react();
    });
}

// Applies the value in the first frame, and again whenever it has changed.
template <class Read, class Apply>
void Follow(Object& owner, Read read, Apply apply) {
    Once(
        owner, [] { return true; }, [read, apply] { apply(read()); });
    OnChange(owner, read, [apply](auto, auto now) { apply(now); });
}

// The target must not be the owner, which has to stay shown to keep watching.
template <class Condition>
void ShowWhile(Object& owner, Object& target, Condition holds) {
    Follow(owner, std::move(holds), [target = Ref(target)](bool shown) { target->SetActive(shown); });
}

}  // namespace scenes
