#pragma once

#include "engine/core/Color.h"
#include "engine/render/Texture.h"
#include "engine/text/Icon.h"

// What an Image can show: an icon in a colour, a texture, or nothing.
struct Sprite {
    Sprite() = default;
    Sprite(Icon shownIcon, Color iconColor = kWhite) : icon(shownIcon), color(iconColor) {}
    Sprite(TexturePtr shownTexture) : texture(std::move(shownTexture)) {}

    explicit operator bool() const { return icon || texture; }
    friend bool operator==(const Sprite&, const Sprite&) = default;

    Icon icon;
    TexturePtr texture;
    Color color = kWhite;
    // Thickens an icon's strokes on every side, by this share of its size.
    float weight = 0;
};
