/*
 * Walks the tree of objects under each canvas to draw it, to find what a pointer hits, and to list
 * what covers a point. All three walks go parent before child and canvases from bottom to top, so
 * whatever comes later lies on top. They share Parts, which sums up one object's components, and
 * ForEachActiveChild, which places the children. They differ in what ends a branch: drawing and
 * covering stop at anything invisible, while pointer hits ignore alpha.
 */
#include "engine/ui/Ui.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/PerRun.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ChildPlacer.h"
#include "engine/ui/Control.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/OverlayMesh.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/ScrollView.h"

namespace {

constexpr float kSwell = 0.04f, kGlow = 0.08f;

// The components of one object that matter to a walk of the tree.
struct Parts {
    explicit Parts(const Object& object) {
        for (const auto& component : object.Components()) {
            // A graphic is looked at even when disabled, since it may then hide its children;
            // other components count only while enabled. Of several, the last enabled graphic is
            // kept, but the first group and the first control.
            if (const auto* found = dynamic_cast<const Graphic*>(component.get())) {
                if (found->IsEnabled()) graphic = found;
                hidden |= !found->IsEnabled() && found->hidesChildren;
            } else if (component->IsEnabled()) {
                if (!group) group = dynamic_cast<const CanvasGroup*>(component.get());
                if (!control) control = dynamic_cast<const Control*>(component.get());
                clips = clips || dynamic_cast<const ScrollView*>(component.get());
            }
        }
    }

    bool IsInvisible() const { return hidden || (group && group->alpha <= 0); }

    const Graphic* graphic = nullptr;
    const CanvasGroup* group = nullptr;
    const Control* control = nullptr;
    bool hidden = false, clips = false;
};

template <class Visit>
void ForEachActiveChild(const Object& parent, const Placement& place, Visit visit) {
    if (parent.Children().empty()) return;
    ChildPlacer placer(parent, place);
    for (Object* child : parent.Children()) {
        if (child->IsActiveSelf()) visit(*child, placer.Next(*child));
    }
}

Rect Overlap(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.min, b.min);
    // The outer max keeps boxes that do not meet from giving a negative size: 0 to 10 against 20
    // to 30 becomes an empty box at 20.
    return {min, glm::max(min, glm::min(a.max, b.max))};
}

void DrawTree(const Object& object, Placement place, OverlayMesh& mesh) {
    const Parts parts(object);
    if (parts.IsInvisible()) return;

    // The look is shared by the whole walk. What this object changes applies to its children, and
    // must be put back at the end or it would spread to the siblings drawn next.
    const OverlayMesh::Look above = mesh.look;
    if (parts.group) mesh.look.alpha *= parts.group->alpha;
    // The clip is an upright box on the screen, so a turned view clips to the box around it.
    // Nested views can only narrow it.
    if (parts.clips) mesh.look.clip = Overlap(place.ScreenRect(), above.clip.value_or(place.ScreenRect()));
    if (parts.control && parts.control->reacts) {
        // Only the picture reacts: a button that shrank from under the finger would lose the click.
        const float emphasis = parts.control->interactable ? parts.control->Emphasis() : 0;
        // Grows about the centre: at full emphasis a width of 100 becomes 104, two units more on
        // each side. The children are placed in the grown rectangle and swell along.
        place = place.Transformed(glm::mat2(1 + kSwell * emphasis), place.size / 2.f);
        mesh.look.brightness *= 1 + kGlow * emphasis;
        mesh.look.greyed |= !parts.control->interactable;
    }
    if (parts.graphic) parts.graphic->Draw(mesh, place);
    ForEachActiveChild(object, place, [&](Object& child, const Placement& inner) { DrawTree(child, inner, mesh); });
    mesh.look = above;
}

// Reports the hits from the bottom up.
template <class Report>
void CastTree(Object& object, const Placement& place, Vec2 point, Report& report) {
    const Parts parts(object);
    // Alpha is left out on purpose of this test: a group faded to nothing still takes pointers
    // unless blocksRaycasts is off, which lets them through its whole branch.
    if (parts.hidden || (parts.group && !parts.group->blocksRaycasts)) return;
    const bool inside = place.Contains(point);
    // Only a clipping object cuts its branch off here. Children of others may reach beyond their
    // parent and are still tried.
    if (parts.clips && !inside) return;
    if (inside && parts.graphic && parts.graphic->raycastTarget) report(object);
    ForEachActiveChild(object, place, [&](Object& child, const Placement& at) { CastTree(child, at, point, report); });
}

// Goes as the drawing does, into a group that lets pointers through, while keeping track of whether they stop there.
void FindCovering(Object& object, const Placement& place, float alpha, bool stopsPointers, Vec2 point,
                  std::vector<Ref<Object>>& hits) {
    const Parts parts(object);
    if (parts.IsInvisible()) return;
    if (parts.clips && !place.Contains(point)) return;
    if (parts.group) {
        alpha *= parts.group->alpha;
        // Once a group lets pointers through, nothing beneath it can stop them again, even an
        // inner group that blocks.
        stopsPointers = stopsPointers && parts.group->blocksRaycasts;
    }
    if (const Graphic* graphic = parts.graphic) {
        const bool stops = stopsPointers && graphic->raycastTarget && place.Contains(point);
        // Either reason is enough: the graphic takes the pointer with its whole rectangle, or it
        // is seen at this very point. Inserting at the front turns the bottom-up walk into topmost
        // first.
        if (stops || (alpha > 0 && graphic->IsDrawnAt(place, point))) hits.insert(hits.begin(), object);
    }
    ForEachActiveChild(object, place, [&](Object& child, const Placement& inner) {
        FindCovering(child, inner, alpha, stopsPointers, point, hits);
    });
}

template <class Report>
void Cast(Vec2 point, const Canvas* only, Report report) {
    for (const Canvas* canvas : Canvas::BottomToTop()) {
        if (only && canvas != only) continue;
        // Canvases that get no frames take no pointers, although Draw does not make this test.
        if (Application::GetsFrames(*canvas)) CastTree(canvas->Owner(), Canvas::Place(), point, report);
    }
}

std::vector<Ref<Object>> AllHits(Vec2 point, const Canvas* only) {
    std::vector<Ref<Object>> hits;
    Cast(point, only, [&](Object& hit) { hits.insert(hits.begin(), hit); });
    return hits;
}

}  // namespace

std::vector<Ref<Object>> Ui::RaycastAll(Vec2 screenPoint) { return AllHits(screenPoint, nullptr); }

std::vector<Ref<Object>> Ui::RaycastAll(Vec2 screenPoint, const Canvas& canvas) {
    return AllHits(screenPoint, &canvas);
}

Ref<Object> Ui::Raycast(Vec2 screenPoint) {
    Ref<Object> topmost;
    // Each hit overwrites the one below it, so the last one left is the topmost.
    Cast(screenPoint, nullptr, [&](Object& hit) { topmost = hit; });
    return topmost;
}

std::vector<Ref<Object>> Ui::CoveringAll(Vec2 screenPoint, const Canvas& canvas) {
    std::vector<Ref<Object>> hits;
    if (canvas.IsEnabled()) FindCovering(canvas.Owner(), Canvas::Place(), 1, true, screenPoint, hits);
    return hits;
}

bool Ui::IsShown(const Object& object) {
    // Climbs towards the canvas, testing each object for fading and hiding on the way. The nearest
    // canvas settles the answer, and an object with none above it is not shown.
    if (!object.IsActive() || Parts(object).IsInvisible()) return false;
    if (const Ref<Canvas> canvas = object.Get<Canvas>()) return canvas->IsEnabled();
    return object.Parent() && IsShown(*object.Parent());
}

void Ui::DeliverInput() {
    PerRun<Pointers>().Deliver();
    Button::DeliverShortcuts();
}

const OverlayMesh& Ui::Draw() {
    auto& mesh = PerRun<OverlayMesh>();
    const auto drawAll = [&mesh] {
        mesh.Begin();
        for (const Canvas* canvas : Canvas::BottomToTop()) DrawTree(canvas->Owner(), Canvas::Place(), mesh);
    };
    drawAll();
    // Begin empties a full atlas, which leaves room for the glyphs of this frame alone.
    if (mesh.Atlas().IsFull()) drawAll();
    return mesh;
}
