/*
 * Fills a three-channel bitmap with one grey value and hands it to Texture as its first content.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

namespace {

Bitmap PlainPicture(int width, int height) {
    constexpr std::uint8_t kGrey = 128;
    Bitmap picture(width, height, 3);
    std::ranges::fill(picture.bytes, kGrey);
    return picture;
}

}  // namespace

RenderTexture::RenderTexture(int width, int height) : Texture(PlainPicture(width, height)) {}
