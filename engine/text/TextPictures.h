#pragma once

#include <string_view>

#include "engine/render/Texture.h"
#include "engine/text/TextLayout.h"

// Text and icons painted into pictures, for sprites in the world, logos and videos. They need no graphics context.

// Both blend into an RGB or RGBA picture. Places are in pixels from its top left, like the picture's own.
void PaintText(Bitmap& picture, std::string_view text, const TextStyle& style, Color color, Rect box);
void PaintIcon(Bitmap& picture, Icon icon, Color color, Vec2 center, float sizePixels);

// On a clear ground, and just large enough.
TexturePtr TextTexture(std::string_view text, const TextStyle& style, Color color = kWhite);
