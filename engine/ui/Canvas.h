#pragma once

#include <span>

#include "engine/core/Object.h"
#include "engine/ui/Placement.h"

// The root of a tree of interface objects, which covers the window. Its units scale with the window so that at least
// 1280 by 720 of them always show. Children are drawn in order, over their parent. Canvases do not nest.
class Canvas : public Component {
public:
    static constexpr Vec2 kReferenceSize{1280, 720};

    // Higher stands above. Canvases of the system layer stand above all others, and alone get input while the game is
    // suspended.
    int sortOrder = 0;

    static float PixelsPerUnit();
    // The window, in units.
    static Vec2 Size();
    static Placement Place();
    // The enabled ones. Of two with the same order, the one enabled later stands above.
    static std::span<Canvas* const> BottomToTop();

private:
    void OnEnable() override;
    void OnDisable() override;
};
