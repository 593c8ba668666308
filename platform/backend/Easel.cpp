/*
 * Paints antialiased flat shapes into the trailer's bitmap. Box and Oval each supply a distance
 * function, and Fill does the shared work of turning, clipping and blending. Sky overwrites every
 * pixel, so it has to come before the shapes; later calls paint over earlier ones.
 */
#include "platform/backend/Easel.h"

#include <algorithm>
#include <array>

#include "engine/text/TextPictures.h"

namespace platform {
namespace {

std::array<std::uint8_t, 4> BytesOf(Color color) {
    // Adding 0.5 rounds to the nearest byte. The colour's own alpha is not in the result; Fill
    // applies it while blending.
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), 255};
}

}  // namespace

// Turns each pixel's centre into the shape's own axes and asks `distance` how far it is from the
// edge there.
template <class Distance>
void Easel::Fill(Vec2 center, Vec2 size, Color color, float radians, Distance distance) {
    const Vec2 along(std::cos(radians), std::sin(radians)), across(-along.y, along.x);
    // Half the extent of the turned shape plus a pixel for the soft edge: a level 100 by 20 box
    // reaches 51 by 11.
    const Vec2 reach = (glm::abs(along) * size.x + glm::abs(across) * size.y) / 2.f + 1.f;
    // Clipping keeps picture.At within the bitmap. A shape wholly outside leaves an empty range.
    const glm::ivec2 from = glm::max(center - reach, 0.f), to = glm::min(center + reach, Vec2(kWidth, kHeight));
    const auto paint = BytesOf(color);
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            const Vec2 offset = Vec2(x, y) + 0.5f - center;
            // Half covered on the edge itself, fully from half a pixel inside, not at all from
            // half a pixel outside.
            const float coverage = 0.5f - distance(Vec2(glm::dot(offset, along), glm::dot(offset, across)));
            if (coverage <= 0) continue;
            // Goes up to 256, not 255, so that the shift by 8 gives exactly the paint at full
            // cover. With 128, a 0 painted with 200 becomes 100.
            const int share = static_cast<int>(std::min(coverage, 1.f) * color.a * 256);
            std::uint8_t* pixel = picture.At(x, y);
            for (int i = 0; i < 3; ++i) pixel[i] += (paint[i] - pixel[i]) * share >> 8;
        }
    }
}

void Easel::Sky(Color top, Color bottom) {
    for (int y = 0; y < kHeight; ++y) {
        const auto paint = BytesOf(Lerp(top, bottom, float(y) / kHeight));
        for (int x = 0; x < kWidth; ++x) std::ranges::copy(paint, picture.At(x, y));
    }
}

void Easel::Box(Vec2 center, Vec2 size, float cornerRadius, Color color, float radians) {
    const float radius = std::min({cornerRadius, size.x / 2, size.y / 2});
    Fill(center, size, color, radians, [&](Vec2 point) {
        // Measured from the centre of the corner's arc. For a 20 by 20 box with radius 4, the
        // point (12, 0) gives (6, -6), and 6 - 4 = 2 pixels outside.
        const Vec2 beyond = glm::abs(point) - size / 2.f + radius;
        return (beyond.x > 0 && beyond.y > 0 ? glm::length(beyond) : std::max(beyond.x, beyond.y)) - radius;
    });
}

void Easel::Oval(Vec2 center, Vec2 size, Color color, float radians) {
    // The lower bound avoids dividing by zero for a shape that has shrunk to nothing.
    const Vec2 toUnit = 2.f / glm::max(size, 0.01f);
    const float edge = std::max(toUnit.x, toUnit.y);
    Fill(center, size, color, radians, [&](Vec2 point) {
        const Vec2 unit = point * toUnit;
        const float excess = glm::dot(unit, unit) - 1;
        // Only near the outline is the true distance worth its square root.
        if (std::abs(excess) > 2 * edge) return excess / edge;
        // Divides by the slope of `excess`, which gives nearly the distance in pixels: 10.5 from
        // the centre of a 20-pixel disc gives 0.1025 / 0.21, about 0.49. The small term avoids
        // dividing by zero at the centre.
        return excess / (2 * glm::length(unit * toUnit) + 1e-6f);
    });
}

void Easel::Symbol(Icon icon, Vec2 center, float size, Color color) { PaintIcon(picture, icon, color, center, size); }

void Easel::Caption(std::string_view text, Vec2 center, float size, Color color, Color shadow) {
    if (size < 4) return;
    const TextStyle style{.size = size, .bold = true};
    const Vec2 below = center + Vec2(0, size / 14);
    PaintText(picture, text, style, shadow, {below, below});
    PaintText(picture, text, style, color, {center, center});
}

}  // namespace platform
