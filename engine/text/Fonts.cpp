/*
 * Finds glyphs, measures them and turns them into pictures through FreeType. Find gives a glyph's
 * font and its index there, which Advance and Rasterise take back to the same face. The faces live
 * in one shared Typefaces, whose constructor opens every font file or throws. Rasterise works in
 * the face's own size and glyph slot, so calls for one font must not overlap.
 */
#include "engine/text/Fonts.h"

#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"

namespace {

struct FontFile {
    const char* path;
    const char* package;
};

// In the order of Font.
constexpr std::array<FontFile, 3> kFiles{{
    {"/usr/share/fonts/truetype/quicksand/Quicksand-Medium.ttf", "fonts-quicksand"},
    {"/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf", "fonts-quicksand"},
    {"/usr/share/fonts/truetype/materialdesignicons-webfont/materialdesignicons-webfont.ttf",
     "fonts-materialdesignicons-webfont"},
}};

struct Typefaces {
    Typefaces() {
        FT_Library opened = nullptr;
        if (FT_Init_FreeType(&opened)) throw std::runtime_error("FreeType could not be started");
        // Owned before any face is opened, so that a throw from the loop still closes the library
        // and the faces opened so far.
        library.reset(opened);
        for (std::size_t i = 0; i < kFiles.size(); ++i) {
            if (FT_New_Face(opened, kFiles[i].path, 0, &faces[i])) {
                throw std::runtime_error(
                    fmt::format("The font {} is missing: install {}", kFiles[i].path, kFiles[i].package));
            }
        }
    }

    // Closing the library closes its faces.
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library{nullptr, &FT_Done_FreeType};
    std::array<FT_Face, kFiles.size()> faces{};
    // The keys are views of the icons' names, which must therefore live as long as this map.
    std::map<std::string_view, Glyph> icons;
};

FT_Face FaceOf(Font font) { return PerRun<Typefaces>().faces[static_cast<std::size_t>(font)]; }

// FreeType counts in 64ths of a pixel.
FT_Pos Fixed(float pixels) { return std::lround(pixels * 64); }

}  // namespace

// Called early, this brings out a missing font before the first text is drawn.
void Fonts::Load() { PerRun<Typefaces>(); }

Glyph Fonts::Find(char32_t character, Font font) {
    const FT_UInt index = FT_Get_Char_Index(FaceOf(font), character);
    // Index 0 is the font's picture for a missing character.
    return {font, static_cast<std::uint16_t>(index ? index : FT_Get_Char_Index(FaceOf(font), '?'))};
}

Glyph Fonts::Find(Icon icon) {
    const auto [entry, isNew] = PerRun<Typefaces>().icons.try_emplace(icon.Name());
    if (isNew) {
        // FreeType wants a terminated string, which a string_view does not promise.
        const FT_UInt index = FT_Get_Name_Index(FaceOf(Font::Icons), std::string(icon.Name()).c_str());
        if (index == 0) Log::Error("There is no icon named \"{}\"", icon.Name());
        // An unknown name is stored too, with index 0, so its error is logged only once.
        entry->second = {Font::Icons, static_cast<std::uint16_t>(index)};
    }
    return entry->second;
}

float Fonts::Advance(Glyph glyph) {
    FT_Fixed units = 0;
    // Unscaled, the advance comes in font units and does not depend on the size last set: 600
    // units of 1000 per em give 0.6.
    FT_Get_Advance(FaceOf(glyph.font), glyph.index, FT_LOAD_NO_SCALE, &units);
    return static_cast<float>(units) / FaceOf(glyph.font)->units_per_EM;
}

GlyphPicture Fonts::Rasterise(Glyph glyph, float pixelsPerEm, float shift, float outline) {
    const FT_Face face = FaceOf(glyph.font);
    const FT_GlyphSlot slot = face->glyph;
    // Unhinted, so that a text has the same shape and breaks at the same words in every window.
    FT_Size_RequestRec size{FT_SIZE_REQUEST_TYPE_NOMINAL, 0, Fixed(pixelsPerEm), 0, 0};
    // The size is set on every call, because the face still has that of the glyph drawn before.
    if (FT_Request_Size(face, &size) || FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING)) return {};
    // Emboldening grows the outline to the right and upwards only. For an outline of 1.5 it adds 3
    // pixels, and moving the glyph back by 1.5 leaves 1.5 on every side.
    FT_Outline_Embolden(&slot->outline, Fixed(2 * outline));
    FT_Outline_Translate(&slot->outline, Fixed(shift - outline), Fixed(-outline));
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) || slot->bitmap.width == 0) return {};

    // The pixels are copied out, since the slot is overwritten when the face loads its next glyph.
    GlyphPicture picture{Bitmap(slot->bitmap.width, slot->bitmap.rows, 1), slot->bitmap_left, slot->bitmap_top};
    for (int y = 0; y < picture.mask.height; ++y) {
        // Rows of the slot lie pitch bytes apart, which may be more than the width.
        std::copy_n(slot->bitmap.buffer + y * slot->bitmap.pitch, picture.mask.width, picture.mask.At(0, y));
    }
    return picture;
}
