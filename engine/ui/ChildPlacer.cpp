/*
 * Turns a parent's placement into those of its children: a rectangle from the layout's line or
 * from anchors, then the child's own shift, rotation and scale about its pivot. PlacementOf climbs
 * to the canvas and works its way back down.
 */
#include "engine/ui/ChildPlacer.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

ChildPlacer::ChildPlacer(const Object& parent, const Placement& parentPlace) : place(parentPlace) {
    if (const Ref<Layout> layout = parent.Get<Layout>()) line.emplace(*layout, place.size);
}

Placement ChildPlacer::Next(const Object& child) {
    const RectTransform* rect = child.Get<RectTransform>().TryGet();
    // A child without a RectTransform fills its parent and turns about its centre.
    Rect box{{}, place.size};
    if (rect) box = line && rect->IsInLine() ? line->Next(*rect) : rect->AnchoredIn(place.size);

    const Transform& local = child.Local();
    const Vec2 shift(local.position);
    const glm::mat2 change(Vec2(local.rotation * kRight) * local.scale.x, Vec2(local.rotation * kUp) * local.scale.y);
    const Vec2 pivot = box.Size() * (rect ? rect->pivot : Anchor::kCenter);
    return place.Inner({box.min + shift, box.max + shift}).Transformed(change, pivot);
}

Placement PlacementOf(const Object& object) {
    const Ref<Object> parent = object.Parent();
    if (!parent || object.Get<Canvas>()) return Canvas::Place();
    ChildPlacer placer(*parent, PlacementOf(*parent));
    for (const Object* sibling : parent->Children()) {
        if (sibling == &object) break;
        // The result is dropped: the call moves the line's cursor past the sibling.
        placer.Next(*sibling);
    }
    return placer.Next(object);
}
