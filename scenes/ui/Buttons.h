#pragma once

#include <string>
#include <string_view>

#include "engine/ui/OnScreenKey.h"
#include "engine/ui/OnScreenStick.h"
#include "scenes/ui/Panels.h"

// The builders of what is pressed. A button's face is the Image on its object: disabling that hides all of the button.
namespace scenes {

enum class Style { Primary, Secondary, Good, Bad };

struct TextButtonOptions {
    Style style = Style::Primary;
    Icon icon;
    std::string_view keyHint;
    float height = theme::kFinger;
};

// As wide as its caption needs, and named after it.
Widget<Button> TextButton(Object& parent, std::string_view caption, TextButtonOptions options = {});

struct IconButtonOptions {
    Style style = Style::Secondary;
    float size = theme::kFinger;
    std::string_view caption;  // Stands below.
    std::string_view keyHint;
};

// Round. The picture is its face's own sprite; a white icon takes the style's ink.
Widget<Button> IconButton(Object& parent, std::string name, Sprite sprite, IconButtonOptions options = {});
// The same, but it holds a key down.
Widget<OnScreenKey> KeyButton(Object& parent, std::string name, Sprite sprite, Key key, IconButtonOptions options = {});
Widget<OnScreenStick> Stick(Object& parent, float size = 170);

// Gives a box of one's own making a button's colours, and returns the colour to write on it.
Color PaintFace(Image& face, Style style);

}  // namespace scenes
