#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Control.h"

// A control that each click turns on or off.
class Toggle : public Control {
public:
    // Shown while it is on, and while it is off. Either may be empty.
    Ref<Object> onPicture, offPicture;
    // Of the toggles among this object's children only one is on, and a click never turns that one off.
    Ref<Object> group;
    SceneEvent<bool> onValueChanged;

    bool IsOn() const { return on; }
    void SetOn(bool value) { Set(value, true); }
    void SetOnWithoutNotify(bool value) { Set(value, false); }

private:
    void OnCreate() override { ShowState(); }
    void OnClick() override;
    void Set(bool value, bool notify);
    void ShowState();

    bool on = false;
};
