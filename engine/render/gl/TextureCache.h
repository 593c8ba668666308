#pragma once

#include <cstdint>
#include <optional>

#include "engine/render/Texture.h"
#include "engine/render/gl/GlObject.h"
#include "engine/render/gl/UploadCache.h"

enum class Sampling {
    // Bilinear, for pictures shown at about their own size.
    Flat,
    // With mipmaps, for pictures that may be shown much smaller.
    Shrinkable,
    // With mipmaps, and repeating.
    Tiled,
};

// The textures that are on the graphics card. There is one: PerRun<TextureCache>().
class TextureCache {
public:
    TextureCache();

    // Binds the texture to the active unit, uploading it if it is new or has changed. No texture samples as white, and
    // a one-channel mask as white with that alpha.
    void Bind(const TexturePtr& texture, Sampling sampling = Sampling::Flat);
    // The name of a texture that is about to be drawn into or read from.
    GLuint Attachment(const TexturePtr& texture);
    void ReleaseUnused() { uploads.ReleaseUnused(); }

private:
    struct Upload {
        explicit Upload(const Texture& texture);

        GlTexture name;
        std::uint32_t revision;
        std::optional<Sampling> sampling;
        bool hasMipmaps = false;
    };

    UploadCache<Texture, Upload> uploads;
    TexturePtr white;
};
