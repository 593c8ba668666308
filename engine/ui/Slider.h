#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Control.h"

class RectTransform;

// A value that is dragged from left to right.
class Slider : public Control {
public:
    Slider() { reacts = false; }

    float minValue = 0, maxValue = 1;
    // The fill's right anchor and both of the handle's follow the value. The pointer is measured against the handle's
    // parent.
    Ref<RectTransform> fill, handle;
    SceneEvent<float> onValueChanged;

    float Value() const { return value; }
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);

    void OnPointerDown(const PointerEventData& event) override { OnDrag(event); }
    void OnDrag(const PointerEventData& event) override;

private:
    void OnCreate() override { SetValueWithoutNotify(value); }

    float value = 0;
};
