#pragma once

#include <optional>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

// A rounded box, or a sprite tinted with the colour.
class Image : public Graphic {
public:
    static constexpr float kRound = 10'000;  // A corner radius that makes a circle or a pill.

    struct Shadow {
        Color color = kClear;
        Vec2 offset;
        float blur = 0;
    };

    enum class Fit { Inside, Cover };

    Image() { raycastTarget = true; }

    Sprite sprite;
    // How a texture of another shape meets the rectangle.
    Fit fit = Fit::Inside;
    // Shows only this much of a box or a texture, from the left.
    float fillAmount = 1;

    // These shape a box or a texture, not an icon.
    float cornerRadius = 0;
    // Makes a gradient from `color` at the top.
    std::optional<Color> bottomColor;
    float borderWidth = 0;
    Color borderColor = kWhite;
    Shadow shadow;

    // Keeps the box under the sprite, which is then drawn this far inside it in its own colour: a button whose icon
    // the game swaps is one image.
    std::optional<float> spriteInset;

    void Draw(OverlayMesh& mesh, const Placement& place) const override;
    // Anywhere in the filled part of its rectangle, unless all of it is clear: the shadow does not count.
    bool IsDrawnAt(const Placement& place, Vec2 screenPoint) const override;

private:
    void DrawBox(OverlayMesh& mesh, const Placement& place, const TexturePtr& texture, Rect uv, Color tint) const;
    void DrawTexture(OverlayMesh& mesh, const Placement& place, Color tint) const;
};
