/*
 * Each change updates the pictures first, then turns the group's other toggles off, and raises its
 * own event last, so its listeners find the group settled.
 */
#include "engine/ui/Toggle.h"

void Toggle::OnClick() { SetOn(group || !on); }

void Toggle::Set(bool value, bool notify) {
    if (value == on) return;
    on = value;
    ShowState();
    if (on && group) {
        for (const Object* member : group->Children()) {
            if (Toggle* other = member->Get<Toggle>().TryGet(); other && other != this) other->Set(false, notify);
        }
    }
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::ShowState() {
    if (onPicture) onPicture->SetActive(on);
    if (offPicture) offPicture->SetActive(!on);
}
