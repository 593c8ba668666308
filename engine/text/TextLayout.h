#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/text/Fonts.h"

// Left or top, middle, right or bottom.
enum class Align { Start, Center, End };

constexpr float FractionOf(Align align) { return static_cast<float>(align) / 2; }

struct TextStyle {
    float size = 24;  // An em, in the units of the box.
    bool bold = false;
    Align align = Align::Center;
    // Breaks lines at spaces to keep to the box's width. A line feed always breaks.
    bool wrap = true;
    // Reads <b>, <color=#rrggbb>, <color=red> and <size=30>, each up to its closing tag. Other tags are plain text.
    bool richText = true;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

struct PlacedGlyph {
    Glyph glyph;
    Vec2 pen;  // From the box's bottom left.
    float size = 0;
    std::optional<Color> color;  // Only inside a colour tag.
};

// UTF-8 text set in a box, in whatever unit the box has. Bytes that are no UTF-8 show as question marks.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    Vec2 size;  // What the lines take up.

    // The text is centred in height, and made smaller, down to a third, until it fits.
    // A side of the box that is 0 sets no limit, and the text is aligned about that edge.
    void Set(std::string_view text, const TextStyle& style, Vec2 box = {});
};
