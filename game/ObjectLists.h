#pragma once

#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Random.h"

using ObjectList = std::vector<Ref<Object>>;

// Scene data may leave a reference unset; these skip it.
inline void SetShown(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

inline void SetShown(const ObjectList& objects, bool shown) {
    for (const Ref<Object>& object : objects) SetShown(object, shown);
}

// Shows an entry drawn at random, and tells which. Nothing for an empty list.
inline std::optional<int> ShowRandom(const ObjectList& objects) {
    if (objects.empty()) return std::nullopt;
    const int index = Random().Range(0, static_cast<int>(objects.size()));
    SetShown(objects[index], true);
    return index;
}
