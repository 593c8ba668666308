/*
 * Keeps an OpenGL copy of each texture and brings it up to date when it is bound. Bind compares
 * revisions, sends changed pixels, and makes mipmaps or changes the sampling only when needed.
 * Attachment hands out the same copy by name.
 */
#include "engine/render/gl/TextureCache.h"

namespace {

// A one-channel bitmap is read as white with its value as alpha, so shaders need no special case
// for masks.
void SendPixels(const Bitmap& pixels) {
    const bool isMask = pixels.channels == 1, hasAlpha = pixels.channels == 4;
    const GLint storage = isMask ? GL_R8 : hasAlpha ? GL_RGBA8 : GL_RGB8;
    const GLenum layout = isMask ? GL_RED : hasAlpha ? GL_RGBA : GL_RGB;
    // Rows are packed tightly: one of 5 RGB pixels has 15 bytes, where the default alignment would
    // step by 16.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, storage, pixels.width, pixels.height, 0, layout, GL_UNSIGNED_BYTE,
                 pixels.bytes.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, isMask ? GL_ONE : GL_RED);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, isMask ? GL_ONE : GL_GREEN);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, isMask ? GL_ONE : GL_BLUE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, isMask ? GL_RED : GL_ALPHA);
}

void SetSampling(Sampling sampling) {
    const GLint wrap = sampling == Sampling::Tiled ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    const GLint shrinking = sampling == Sampling::Flat ? GL_LINEAR : GL_LINEAR_MIPMAP_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinking);
}

}  // namespace

TextureCache::Upload::Upload(const Texture& texture) : revision(texture.Revision()) {
    glBindTexture(GL_TEXTURE_2D, name);
    SendPixels(texture.Pixels());
}

TextureCache::TextureCache() {
    // As a mask of 255 this reads as opaque white, which leaves a tint unchanged when no texture
    // is given.
    Bitmap pixel(1, 1, 1);
    pixel.bytes = {255};
    white = std::make_shared<Texture>(std::move(pixel));
}

void TextureCache::Bind(const TexturePtr& texture, Sampling sampling) {
    const TexturePtr& shown = texture ? texture : white;
    Upload& upload = uploads.Of(shown);
    glBindTexture(GL_TEXTURE_2D, upload.name);
    if (std::exchange(upload.revision, shown->Revision()) != shown->Revision()) {
        SendPixels(shown->Pixels());
        upload.hasMipmaps = false;
    }
    if (sampling != Sampling::Flat && !std::exchange(upload.hasMipmaps, true)) glGenerateMipmap(GL_TEXTURE_2D);
    if (std::exchange(upload.sampling, sampling) != sampling) SetSampling(sampling);
}

GLuint TextureCache::Attachment(const TexturePtr& texture) {
    Upload& upload = uploads.Of(texture);
    // Drawing into the texture changes only its largest level, so the next Bind that needs mipmaps
    // makes them anew.
    upload.hasMipmaps = false;
    return upload.name;
}
