/*
 * Counts the pointers on the control: the first presses the key and the last releases it.
 */
#include "engine/ui/OnScreenKey.h"

#include "engine/input/Input.h"

void OnScreenKey::OnPointerDown(const PointerEventData& event) {
    Control::OnPointerDown(event);
    if (fingers++ == 0) Input::SetVirtualKey(key, true);
}

void OnScreenKey::OnPointerUp(const PointerEventData& event) {
    Control::OnPointerUp(event);
    // After OnDisable the count is 0, and a late release must not lower it.
    if (fingers > 0 && --fingers == 0) Input::SetVirtualKey(key, false);
}

// A destroyed key hears no OnPointerUp.
void OnScreenKey::OnDisable() {
    if (std::exchange(fingers, 0) > 0) Input::SetVirtualKey(key, false);
}
