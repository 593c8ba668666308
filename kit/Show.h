#pragma once

#include "engine/core/Object.h"

// Switches an object, or a component's object, on or off. A scene may leave out any that it has no use for.
template <class T>
void Show(const Ref<T>& target, bool shown = true) {
    if (!target) return;
    if constexpr (std::is_same_v<T, Object>) {
        target->SetActive(shown);
    } else {
        target->Owner().SetActive(shown);
    }
}

template <class... T>
void Hide(const Ref<T>&... targets) {
    (Show(targets, false), ...);
}
