#pragma once

#include "art/shapes/Shape.h"
#include "engine/render/Texture.h"

// Pictures of shapes as they are seen along +z, centred and filling the picture, on a clear ground.
namespace art {

// Puts each layer in front of the one before. A layer may be up to 1 deep, and so is the whole.
Shape Layered(std::initializer_list<Shape> layers);

// Unlit, in the shape's own colours.
TexturePtr Picture(const Shape& shape, glm::ivec2 pixels);
inline TexturePtr Picture(const Shape& shape, int pixels = 64) { return Picture(shape, glm::ivec2(pixels)); }
// A white silhouette to be tinted, with a thin gap wherever one colour lies in front of another.
TexturePtr Stencil(const Shape& shape, int pixels = 96);

}  // namespace art
