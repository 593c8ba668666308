#pragma once

#include <cstdint>

#include "engine/render/Bitmap.h"
#include "engine/text/Icon.h"

enum class Font : std::uint8_t { Regular, Bold, Icons };

struct Glyph {
    Font font = Font::Regular;
    std::uint16_t index = 0;
};

// A glyph as a one-channel mask, whose top left corner lies `left` pixels right of the pen and `top` above it.
struct GlyphPicture {
    Bitmap mask;
    int left = 0, top = 0;
};

// The installed typefaces. Measures are in ems, and the same at every size.
namespace Fonts {

inline constexpr float kCapHeight = 0.7f;
inline constexpr float kLineHeight = 1.25f;
// An icon fills an em square whose bottom edge lies this far below the baseline.
inline constexpr float kIconDescent = 0.125f;

// Throws std::runtime_error when a font is not installed. Everything below calls it.
void Load();

// A character that the font lacks gives a question mark.
Glyph Find(char32_t character, Font font);
Glyph Find(Icon icon);
float Advance(Glyph glyph);

// `shift` moves the glyph right by a part of a pixel; `outline` thickens it by so many pixels on every side.
GlyphPicture Rasterise(Glyph glyph, float pixelsPerEm, float shift = 0, float outline = 0);

}  // namespace Fonts
