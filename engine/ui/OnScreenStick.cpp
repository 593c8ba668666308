/*
 * Turns the pointer's offset from the centre into a tilt and passes on changes.
 */
#include "engine/ui/OnScreenStick.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/ChildPlacer.h"

void OnScreenStick::OnDrag(const PointerEventData& event) {
    const Placement place = PlacementOf(Owner());
    const Vec2 reach = (place.ToLocal(event.position) - place.size / 2.f) / range;
    // Caps the length at 1: (3, 4) becomes (0.6, 0.8), while shorter tilts stay.
    Tilt(reach / std::max(glm::length(reach), 1.f));
}

void OnScreenStick::Tilt(Vec2 newTilt) {
    if (newTilt == tilt) return;
    tilt = newTilt;
    if (knob) knob->SetLocalPosition({tilt * range, 0});
    Input::SetVirtualStick(tilt);
}
