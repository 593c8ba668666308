/*
 * A shortcut counts as a pointer striking the button's centre: the raycast there must lead back to
 * this same button, so whatever covers that spot takes the key's effect away.
 */
#include "engine/ui/Button.h"

#include "engine/input/Input.h"
#include "engine/ui/ChildPlacer.h"
#include "engine/ui/Ui.h"

void Button::DeliverShortcuts() {
    bool clicked = false;
    Enabled().ForEach([&clicked](Button& button) {
        if (clicked || !button.shortcut || !Input::WasPressed(*button.shortcut) || !button.IsInteractable()) return;
        const Ref<Object> hit = Ui::Raycast(PlacementOf(button.Owner()).ScreenRect().Center());
        clicked = hit && hit->GetInParents<Button>() == Ref<Button>(button);
        if (clicked) button.OnClick();
    });
}
