#pragma once

#include <vector>

#include "engine/core/Object.h"

// Keeps the street's cars between their drives.
class ObjectPool final : public Component {
public:
    // Fills the pool with random vehicles of RefForObjects.
    void Init(int poolSize, const Object& placement);
    // An active car: the one that has waited longest, or else a new one. Empty when there are no vehicles at all.
    Ref<Object> GetObject();
    void ReturnObject(Object& car);

private:
    Ref<Object> lastTemplate;
    // A queue. A vector, because it then allocates nothing as the cars go round.
    std::vector<Ref<Object>> pool;
};
