#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"

// Shows a cloth at work on a guest's nose.
class NoseWipeAtNpcHandler final : public Component {
public:
    // Plays while it is shown; hidden at rest.
    Ref<Object> wipeAnimation;
    // When the wipe has ended.
    SceneEvent<> anyEvent;

    void Wipe() { StartTask(ShowWipe()); }

private:
    Routine ShowWipe() {
        co_await RealSeconds(0.2);
        wipeAnimation->SetActive(true);
        co_await RealSeconds(0.8);
        wipeAnimation->SetActive(false);
        anyEvent.Invoke();
    }
};
