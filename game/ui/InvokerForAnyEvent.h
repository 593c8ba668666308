#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

// One operation that sets off whatever the scene has wired to it.
class InvokerForAnyEvent final : public Component {
public:
    SceneEvent<> anyEvent;

    void CallInvoke() { anyEvent.Invoke(); }
};
