#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/Bitmap.h"

// A picture that meshes, sprites and the interface can show. It needs no graphics context: the renderer uploads it
// when it is first drawn and again after each change. Texture coordinates run from the top left.
class Texture {
public:
    explicit Texture(Bitmap content) : pixels(std::move(content)) {}

    const Bitmap& Pixels() const { return pixels; }
    Bitmap& EditPixels() {
        ++revision;
        return pixels;
    }
    std::uint32_t Revision() const { return revision; }

private:
    Bitmap pixels;
    std::uint32_t revision = 0;
};

using TexturePtr = std::shared_ptr<const Texture>;
