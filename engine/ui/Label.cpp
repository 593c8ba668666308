/*
 * Lays out one text for three uses and keeps each result apart: its natural width, its height at a
 * given width, and the drawn rectangle. With a shared one, measuring and drawing would undo each
 * other's layout whenever their boxes differ.
 */
#include "engine/ui/Label.h"

#include "engine/ui/OverlayMesh.h"

void Label::SetText(std::string_view newText) {
    if (text == newText) return;
    text = newText;
    // LaidOut does not compare the text, so a change must empty the boxes; an empty one equals no
    // box and forces a new layout.
    unwrapped.box = wrapped.box = drawn.box = std::nullopt;
}

float Label::ContentWidth() const { return LaidOut(unwrapped, {}).size.x; }

float Label::ContentHeight(float width) const { return LaidOut(wrapped, {width, 0}).size.y; }

void Label::Draw(OverlayMesh& mesh, const Placement& place) const {
    const TextLayout& layout = LaidOut(drawn, place.size);
    if (outlineWidth > 0) {
        const Color outline = outlineColor.WithAlpha(outlineColor.a * color.a);
        // All outlines go before the first letter, or one would cover the letter before it.
        for (const PlacedGlyph& placed : layout.glyphs) {
            mesh.AddGlyph(place, placed.glyph, placed.pen, placed.size, outline, outlineWidth);
        }
    }
    for (const PlacedGlyph& placed : layout.glyphs) {
        // A glyph with a colour of its own still fades with the label.
        const Color tint = placed.color ? placed.color->WithAlpha(placed.color->a * color.a) : color;
        mesh.AddGlyph(place, placed.glyph, placed.pen, placed.size, tint);
    }
}

bool Label::IsDrawnAt(const Placement& place, Vec2 screenPoint) const {
    if (text.empty() || color.a <= 0) return false;
    const Vec2 lines = LaidOut(drawn, place.size).size;
    // Where the layout puts them: aligned across, and centred in height.
    const Vec2 start((place.size.x - lines.x) * FractionOf(style.align), (place.size.y - lines.y) / 2);
    return Rect{start, start + lines}.Contains(place.ToLocal(screenPoint));
}

const TextLayout& Label::LaidOut(Setting& setting, Vec2 box) const {
    if (setting.box != box || setting.style != style) {
        setting.layout.Set(text, style, box);
        setting.box = box;
        setting.style = style;
    }
    return setting.layout;
}
