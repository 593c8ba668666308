#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "engine/core/Rostered.h"
#include "engine/input/InputEvent.h"
#include "engine/ui/Control.h"

// A control that does something when it is clicked or tapped.
class Button : public Rostered<Button, Control> {
public:
    SceneEvent<> onClick;
    // A key that clicks the button while nothing covers it.
    std::optional<Key> shortcut;

    // Clicks one button at most, so that the key which opens a dialog does not close it again.
    static void DeliverShortcuts();

private:
    void OnClick() override { onClick.Invoke(); }
};
