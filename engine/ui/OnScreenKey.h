#pragma once

#include "engine/input/InputEvent.h"
#include "engine/ui/Control.h"

// A control that holds a key of the keyboard down for as long as it is pressed and shown.
class OnScreenKey : public Control {
public:
    Key key = Key::Space;

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    bool ReachesTheWorld() const override { return true; }

private:
    void OnDisable() override;

    int fingers = 0;
};
