#pragma once

#include "engine/core/Object.h"
#include "engine/core/PerRun.h"

// The base of a component T that the run holds once: the first is kept across scenes, and a later one destroys its
// whole object.
template <class T>
class SingletonPersistent : public Component {
public:
    // Empty until the first has been created.
    static Ref<T> Instance() { return PerRun<Slot>().instance; }

protected:
    // An override calls this first, and goes on only if IsInstance().
    void OnCreate() override {
        if (Instance()) return Owner().DestroyNow();
        PerRun<Slot>().instance = static_cast<T*>(this);
        Owner().KeepAcrossScenes();
    }

    bool IsInstance() const { return Instance().TryGet() == this; }

private:
    struct Slot {
        Ref<T> instance;
    };
};
