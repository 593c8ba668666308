#pragma once

#include "engine/core/Object.h"
#include "engine/core/PerRun.h"

// The base of a component T that a scene holds once.
template <class T>
class Singleton : public Component {
public:
    // Empty while no active object has a T. It searches only then, so it may be read every frame.
    static Ref<T> Instance() {
        Ref<T>& instance = PerRun<Cache>().instance;
        if (!instance) instance = FindComponent<T>();
        return instance;
    }

private:
    struct Cache {
        Ref<T> instance;
    };
};
