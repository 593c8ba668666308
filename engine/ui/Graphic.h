#pragma once

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/ui/Placement.h"

class OverlayMesh;

// Something that is drawn in its object's rectangle while it is enabled. An object has one at most.
class Graphic : public Component {
public:
    Color color = kWhite;
    // Pointers stop at it, even where it is clear, and go to the nearest PointerHandler on its object or above.
    bool raycastTarget = false;
    // While this component is disabled, its object's children can be neither seen nor pressed.
    bool hidesChildren = false;

    virtual void Draw(OverlayMesh& mesh, const Placement& place) const = 0;
    // Whether something of it shows at that point of the screen, whether or not pointers stop at it.
    virtual bool IsDrawnAt(const Placement& place, Vec2 screenPoint) const = 0;
};
