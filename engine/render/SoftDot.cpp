/*
 * Computes a 64 by 64 one-channel mask on the first call and returns that same texture from then
 * on.
 */
#include "engine/render/SoftDot.h"

#include "engine/core/Math.h"

const TexturePtr& SoftDot() {
    static const TexturePtr dot = [] {
        constexpr int kSize = 64;
        Bitmap mask(kSize, kSize, 1);
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                // Pixel centres are mapped to between -1 and 1: column 0 gives 0.5 / 32 - 1, about
                // -0.98. The mask is full up to 0.2 from the centre and 0 from 0.97.
                const float fromCenter = glm::length((Vec2(x, y) + 0.5f) * (2.f / kSize) - 1.f);
                *mask.At(x, y) = static_cast<std::uint8_t>(255 * (1 - glm::smoothstep(0.2f, 0.97f, fromCenter)));
            }
        }
        return std::make_shared<Texture>(std::move(mask));
    }();
    return dot;
}
