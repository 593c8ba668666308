#pragma once

#include <optional>

#include "engine/core/Object.h"

namespace scenes {

// Dresses what the game does with a sound or an effect, without the game having to know. While its object is shown it
// reads a value once a frame, and reacts to each change with the value before and the value now.
template <class Read, class React>
class Watch final : public Component {
public:
    Watch(Read reader, React reaction) : read(std::move(reader)), react(std::move(reaction)) {}

private:
    void OnLateFrame() override {
        const auto now = read();
        const auto before = std::exchange(last, now);
        if (before && *before != now) react(*before, now);
    }

    Read read;
    React react;
    std::optional<std::invoke_result_t<Read>> last;
};

// Like wired listeners, all of these capture objects and components as Refs.
template <class Read, class React>
void OnChange(Object& owner, Read read, React react) {
    owner.Add<Watch<Read, React>>(std::move(read), std::move(react));
}

// Each time the number goes up, or the condition comes true.
template <class Read, class React>
void OnRise(Object& owner, Read read, React react) {
    OnChange(owner, std::move(read), [react = std::move(react)](auto before, auto now) {
        if (now > before) react();
    });
}

// The first time that the condition holds, even if it does from the start.
template <class Condition, class React>
void Once(Object& owner, Condition holds, React react) {
    class Waiter final : public Component {
    public:
        Waiter(Condition condition, React reaction) : holds(std::move(condition)), react(std::move(reaction)) {}

    private:
        void OnLateFrame() override {
            if (!holds()) return;
            SetEnabled(false);
            react();
        }

        Condition holds;
        React react;
    };
    owner.Add<Waiter>(std::move(holds), std::move(react));
}

}  // namespace scenes
