#pragma once

#include "engine/core/Component.h"
#include "engine/core/PerRun.h"
#include "engine/core/Roster.h"

// Keeps a component on the roster of its kind while it is active and enabled: class Camera : public Rostered<Camera>.
// An override of either callback must call the one here.
template <class T, class Base = Component>
class Rostered : public Base {
public:
    static Roster<T>& Enabled() { return PerRun<Roster<T>>(); }

protected:
    void OnEnable() override { Enabled().Add(static_cast<T&>(*this)); }
    void OnDisable() override { Enabled().Remove(static_cast<T&>(*this)); }
};
