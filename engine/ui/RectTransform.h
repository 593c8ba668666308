#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Placement.h"

// Points of a rectangle, as fractions of it from the bottom left.
namespace Anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace Anchor

// The rectangle of an interface object within its parent's, in canvas units with y up. An object without one has its
// parent's rectangle. The object's local position moves it further, and its local scale and z rotation apply about the
// pivot, so tweens animate widgets.
class RectTransform : public Component {
public:
    // Two points of the parent. Where they differ, the rectangle stretches with the parent.
    Vec2 anchorMin = Anchor::kCenter, anchorMax = Anchor::kCenter;
    Vec2 pivot = Anchor::kCenter;
    // Of the pivot, from the same point of the anchors' box.
    Vec2 offset;
    // Added to the size of the anchors' box.
    Vec2 size{100, 100};

    // Takes its width or height from its own Layout or Label.
    bool fitWidth = false, fitHeight = false;
    // Under a Layout: its share of the room along a row or column that the others leave. It then needs none of its own.
    float grow = 0;
    // Under a Layout: keeps to its anchors and takes no place in the line.
    bool ignoreLayout = false;

    // Holds the same point of the rectangle at that point of the parent: Pin(Anchor::kTopRight, {-20, -20}).
    RectTransform& Pin(Vec2 anchor, Vec2 offsetFromAnchor = {});
    RectTransform& Resize(Vec2 newSize);
    // Fills the parent, less a margin.
    RectTransform& Stretch(Vec2 margin = {});
    // Puts the bottom left and top right corners this far from their anchors.
    RectTransform& SetCornerOffsets(Vec2 bottomLeft, Vec2 topRight);
    // Gives the object another parent, and leaves it where it is on the screen.
    void Reparent(Object& newParent);

    // `size`, or what the content needs.
    float WantedWidth() const;
    float WantedHeight(float width) const;
    // Where the anchors put it.
    Rect AnchoredIn(Vec2 parentSize) const;
    bool IsInLine() const { return Owner().IsActiveSelf() && !ignoreLayout; }

    // These work out the place afresh from the canvas down, so they are never stale.
    Placement Place() const;
    Rect ScreenRect() const { return Place().ScreenRect(); }
    bool Contains(Vec2 screenPoint) const { return Place().Contains(screenPoint); }
};
