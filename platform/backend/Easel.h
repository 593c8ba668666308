#pragma once

#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"
#include "engine/text/Icon.h"

namespace platform {

// One picture of a trailer, painted with flat shapes. Places are in pixels from the top left; angles run clockwise.
class Easel {
public:
    static constexpr int kWidth = 384, kHeight = 216;

    void Sky(Color top, Color bottom);
    void Box(Vec2 center, Vec2 size, float cornerRadius, Color color, float radians = 0);
    void Oval(Vec2 center, Vec2 size, Color color, float radians = 0);
    void Disc(Vec2 center, float diameter, Color color) { Oval(center, Vec2(diameter), color); }
    void Symbol(Icon icon, Vec2 center, float size, Color color);
    // Bold, over a shadow.
    void Caption(std::string_view text, Vec2 center, float size, Color color, Color shadow);

    const Bitmap& Picture() const { return picture; }

private:
    // `distance` gives the pixels from a point, taken from the shape's centre, to its edge: negative inside.
    template <class Distance>
    void Fill(Vec2 center, Vec2 size, Color color, float radians, Distance distance);

    Bitmap picture{kWidth, kHeight};
};

}  // namespace platform
