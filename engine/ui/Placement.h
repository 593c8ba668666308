#pragma once

#include "engine/core/Math.h"

// Where a rectangle of the interface lies: its size in canvas units, and the way from those units, counted from its
// bottom left corner, to the pixels of the screen.
struct Placement {
    Vec2 size;
    Vec2 origin;
    glm::mat2 axes{1};

    Vec2 ToScreen(Vec2 point) const { return origin + axes * point; }
    // Not finite while the rectangle is scaled to nothing.
    Vec2 ToLocal(Vec2 screenPoint) const { return glm::inverse(axes) * (screenPoint - origin); }
    bool Contains(Vec2 screenPoint) const { return Rect{{}, size}.Contains(ToLocal(screenPoint)); }
    // The upright box around it.
    Rect ScreenRect() const;

    // A rectangle that is given in this one's units.
    Placement Inner(Rect rect) const { return {rect.Size(), ToScreen(rect.min), axes}; }
    // Scaled and turned about a point that is given in this one's units.
    Placement Transformed(const glm::mat2& change, Vec2 about) const {
        return {size, ToScreen(about - change * about), axes * change};
    }
};
