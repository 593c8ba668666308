#pragma once

#include "game/ObjectLists.h"

// Shows another object once its own has been shown for a while, and hides the two together.
class DelayEnabler final : public Component {
public:
    Ref<Object> theObject;
    int time = 3;  // Real seconds.

private:
    void OnEnable() override {
        pending = CallAfter(RealSeconds(time), [this] { SetShown(theObject, true); });
    }
    void OnDisable() override {
        pending.Kill();
        SetShown(theObject, false);
    }

    Job pending;
};
