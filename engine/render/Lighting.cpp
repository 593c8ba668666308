#include "engine/render/Lighting.h"

#include "engine/core/PerRun.h"
#include "engine/core/Roster.h"

const Lighting& Lighting::Current() {
    static const Lighting defaults;
    const Lighting* current = &defaults;
    PerRun<Roster<Lighting>>().ForEach([&](const Lighting& lighting) { current = &lighting; });
    return *current;
}

void Lighting::OnEnable() { PerRun<Roster<Lighting>>().Add(*this); }

void Lighting::OnDisable() { PerRun<Roster<Lighting>>().Remove(*this); }
