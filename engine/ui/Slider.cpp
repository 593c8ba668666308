/*
 * Maps a pointer's place along the track to a value, and the value to the anchors of fill and
 * handle. Presses and drags both end in SetValue, which raises the event only if the clamped value
 * differs.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/ui/ChildPlacer.h"
#include "engine/ui/RectTransform.h"

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueWithoutNotify(newValue);
    if (value != before) onValueChanged.Invoke(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
    // std::clamp would let NaN through, and from there it would reach the anchors.
    value = std::isnan(newValue) ? minValue : std::clamp(newValue, minValue, maxValue);
    const float fraction = (value - minValue) / (maxValue - minValue);
    if (fill) fill->anchorMax.x = fraction;
    if (handle) handle->anchorMin.x = handle->anchorMax.x = fraction;
}

void Slider::OnDrag(const PointerEventData& event) {
    if (!IsInteractable()) return;
    const Placement track = PlacementOf(handle ? *handle->Owner().Parent() : Owner());
    SetValue(Lerp(minValue, maxValue, track.ToLocal(event.position).x / track.size.x));
}
