/*
 * Draws a box, a sprite or both. Without an inset a sprite replaces the box, and a texture takes
 * on its corners, border, shadow and fill; with one, the box comes first and the sprite lies
 * plainly over it. IsDrawnAt repeats these choices to decide whether a point hits.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/ui/OverlayMesh.h"

namespace {

// A placement's min corner is its bottom left, so v runs from 1 there to 0 at the top.
constexpr Rect kWholeTexture{{0, 1}, {1, 0}};

Rect Centered(Vec2 size, Vec2 within) { return {(within - size) / 2.f, (within + size) / 2.f}; }

}  // namespace

void Image::Draw(OverlayMesh& mesh, const Placement& place) const {
    if (!sprite || spriteInset) DrawBox(mesh, place, nullptr, kWholeTexture, color);

    // An inset of 10 turns 100 by 60 into 80 by 40; without one this is the whole place.
    const Placement inner = place.Inner(Centered(place.size - 2 * spriteInset.value_or(0), place.size));
    const Color tint = spriteInset ? sprite.color : sprite.color * color;
    if (sprite.texture) {
        DrawTexture(mesh, inner, tint);
    } else if (sprite.icon) {
        const float em = std::min(inner.size.x, inner.size.y);
        // Centres a square in the rectangle: in 60 by 40, em is 40 and the pen starts 10 from the
        // left, raised by the icon's descent.
        const Vec2 pen = (inner.size - em) / 2.f + Vec2(0, Fonts::kIconDescent * em);
        mesh.AddGlyph(inner, Fonts::Find(sprite.icon), pen, em, tint, sprite.weight * em);
    }
}

bool Image::IsDrawnAt(const Placement& place, Vec2 screenPoint) const {
    const bool showsBox = (!sprite || spriteInset) && (color.a > 0 || (bottomColor && bottomColor->a > 0) ||
                                                       (borderWidth > 0 && borderColor.a > 0));
    const bool showsSprite = sprite && (spriteInset ? sprite.color.a : sprite.color.a * color.a) > 0;
    Placement filled = place;
    filled.size.x *= Clamp01(fillAmount);
    return (showsBox || showsSprite) && filled.Contains(screenPoint);
}

void Image::DrawTexture(OverlayMesh& mesh, const Placement& place, Color tint) const {
    const Vec2 pixels = {sprite.texture->Pixels().width, sprite.texture->Pixels().height};
    if (pixels.x <= 0 || pixels.y <= 0) return;
    const Vec2 scale = place.size / pixels;
    Placement shown = place;
    Rect uv = kWholeTexture;
    // A 200 by 100 picture in a square of 100 has scales 0.5 and 1, and is shown at 100 by 50.
    if (fit == Fit::Inside) shown = place.Inner(Centered(pixels * std::min(scale.x, scale.y), place.size));
    // The same picture here keeps the full square and shows u from 0.25 to 0.75. The -1 keeps v
    // running downwards.
    if (fit == Fit::Cover) uv = Centered(scale / std::max(scale.x, scale.y) * Vec2(1, -1), Vec2(1));

    if (spriteInset) {
        mesh.AddBox(shown, {.top = tint, .bottom = tint, .texture = sprite.texture, .uv = uv});
    } else {
        DrawBox(mesh, shown, sprite.texture, uv, tint);
    }
}

void Image::DrawBox(OverlayMesh& mesh, const Placement& place, const TexturePtr& texture, Rect uv, Color tint) const {
    Placement filled = place;
    filled.size.x *= Clamp01(fillAmount);
    // Cut along with the width, so that the picture is cropped and not squeezed.
    uv.max.x = Lerp(uv.min.x, uv.max.x, Clamp01(fillAmount));
    const Color bottom = bottomColor.value_or(tint);

    // The look's alpha counts too: under a fading group the box lets the shadow's middle show
    // through.
    const bool hidesShadow = std::min(tint.a, bottom.a) * mesh.look.alpha >= 1;
    mesh.AddBox(filled.Inner({shadow.offset, shadow.offset + filled.size}),
                {shadow.color, shadow.color, cornerRadius, 0, shadow.blur, hidesShadow});
    mesh.AddBox(filled, {.top = tint, .bottom = bottom, .radius = cornerRadius, .texture = texture, .uv = uv});
    if (borderWidth > 0) mesh.AddBox(filled, {borderColor, borderColor, cornerRadius, borderWidth});
}
