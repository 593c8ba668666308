/*
 * Half the upright box is the sum of both turned sides' absolute reaches.
 */
#include "engine/ui/Placement.h"

Rect Placement::ScreenRect() const {
    const Vec2 center = ToScreen(size / 2.f);
    const Vec2 reach = (glm::abs(axes[0] * size.x) + glm::abs(axes[1] * size.y)) / 2.f;
    return {center - reach, center + reach};
}
