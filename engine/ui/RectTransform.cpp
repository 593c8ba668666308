/*
 * Turns anchors, pivot, offset and size into a rectangle within the parent's. The setters only
 * write these fields; AnchoredIn works out the rectangle from them and the parent's size, asking
 * WantedWidth and WantedHeight, which may put the content's needs in place of the stored size.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/ChildPlacer.h"
#include "engine/ui/Label.h"

RectTransform& RectTransform::Pin(Vec2 anchor, Vec2 offsetFromAnchor) {
    anchorMin = anchorMax = pivot = anchor;
    offset = offsetFromAnchor;
    return *this;
}

RectTransform& RectTransform::Resize(Vec2 newSize) {
    size = newSize;
    // While a fit flag is set, a Layout or Label on the object decides that measure and the stored
    // size is ignored, so a fixed size has to clear both.
    fitWidth = fitHeight = false;
    return *this;
}

RectTransform& RectTransform::Stretch(Vec2 margin) {
    anchorMin = Anchor::kBottomLeft;
    anchorMax = Anchor::kTopRight;
    return SetCornerOffsets(margin, -margin);
}

RectTransform& RectTransform::SetCornerOffsets(Vec2 bottomLeft, Vec2 topRight) {
    Resize(topRight - bottomLeft);
    // AnchoredIn takes size * pivot off again, which leaves the corner at bottomLeft. Stretch by
    // 10 with a centred pivot gives size -20 and offset 0; in a parent 200 wide that is a width of
    // 180 starting at 10.
    offset = bottomLeft + size * pivot;
    return *this;
}

// The anchors stay and the offset makes up the difference, so that going back restores both. A layout goes on placing
// what it is given.
void RectTransform::Reparent(Object& newParent) {
    if (Owner().Parent() == Ref<Object>(newParent)) return;
    // Both are read before SetParent, since the old place can no longer be worked out once the
    // parent has changed.
    const Placement before = Place(), parent = PlacementOf(newParent);
    Owner().SetParent(newParent);
    size = before.size - parent.size * (anchorMax - anchorMin);
    const Rect anchored = AnchoredIn(parent.size);
    const Vec2 pivotNow = anchored.min + anchored.Size() * pivot + Vec2(Owner().Local().position);
    const Vec2 correction = parent.ToLocal(before.ToScreen(before.size * pivot)) - pivotNow;
    // A new parent scaled to nothing has no inverse; the offset then stays as it was instead of
    // turning into NaN or infinity.
    if (std::isfinite(correction.x + correction.y)) offset += correction;
}

float RectTransform::WantedWidth() const {
    if (!fitWidth) return size.x;
    if (const Ref<Layout> layout = Owner().Get<Layout>()) return layout->ContentWidth();
    const Ref<Label> label = Owner().Get<Label>();
    return label ? label->ContentWidth() : size.x;
}

float RectTransform::WantedHeight(float width) const {
    if (!fitHeight) return size.y;
    if (const Ref<Layout> layout = Owner().Get<Layout>()) return layout->ContentHeight(width);
    const Ref<Label> label = Owner().Get<Label>();
    return label ? label->ContentHeight(width) : size.y;
}

Rect RectTransform::AnchoredIn(Vec2 parentSize) const {
    const Vec2 span = parentSize * (anchorMax - anchorMin);
    const float width = span.x + WantedWidth();
    // The width comes first, because the height of fitted content is asked for at that width.
    const Vec2 whole(width, span.y + WantedHeight(width));
    const Vec2 min = parentSize * anchorMin + (span - whole) * pivot + offset;
    return {min, min + whole};
}

Placement RectTransform::Place() const { return PlacementOf(Owner()); }
