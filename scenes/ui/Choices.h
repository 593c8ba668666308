#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "scenes/ui/Panels.h"

// The builders of what holds a setting.
namespace scenes {

struct SwitchParts {
    Widget<Button> button;
    Object &on, &off;
};

// For a component that keeps the state, and shows one of the two pictures itself.
SwitchParts SwitchButton(Object& parent, std::string name);
// Keeps its own state, and starts on.
Widget<Toggle> ToggleSwitch(Object& parent, std::string name);

struct Segments {
    Widget<Layout> root;
    std::vector<Ref<Toggle>> options;  // Each named after its caption. The first is on.
};

Segments SegmentedChoice(Object& parent, std::initializer_list<std::string_view> captions, float width = 360);

Widget<Slider> ValueSlider(Object& parent, std::string name, float width = 360);

// A card with an icon and a caption. What is added to it stands at its right end.
Widget<Layout> SettingRow(Object& parent, Icon icon, std::string_view caption);

}  // namespace scenes
