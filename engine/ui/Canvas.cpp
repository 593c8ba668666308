/*
 * Keeps the enabled canvases in one list per run, sorted anew on each request, and derives the
 * scale they all share from the window.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/PerRun.h"
#include "engine/host/Host.h"

namespace {

struct Canvases : std::vector<Canvas*> {};

bool IsBelow(const Canvas* a, const Canvas* b) {
    return std::pair(a->Owner().IsOnSystemLayer(), a->sortOrder) <
           std::pair(b->Owner().IsOnSystemLayer(), b->sortOrder);
}

// At least 1 pixel each way, so that a window without size still gives a scale to divide by.
Vec2 ScreenSize() { return glm::max(Vec2(Host::Current().ScreenSize()), 1.f); }

}  // namespace

// The tighter axis decides: 1920 by 1440 pixels give min(1.5, 2) = 1.5, and Size() is then 1280 by
// 960.
float Canvas::PixelsPerUnit() {
    const Vec2 scale = ScreenSize() / kReferenceSize;
    return std::min(scale.x, scale.y);
}

Vec2 Canvas::Size() { return ScreenSize() / PixelsPerUnit(); }

Placement Canvas::Place() { return {Size(), {}, glm::mat2(PixelsPerUnit())}; }

// Sorted by insertion, which is stable and, unlike std::stable_sort, allocates nothing.
std::span<Canvas* const> Canvas::BottomToTop() {
    auto& canvases = PerRun<Canvases>();
    for (auto next = canvases.begin(); next != canvases.end(); ++next) {
        // upper_bound goes past equals, which keeps the later one above.
        std::rotate(std::upper_bound(canvases.begin(), next, *next, IsBelow), next, next + 1);
    }
    return canvases;
}

void Canvas::OnEnable() { PerRun<Canvases>().push_back(this); }

void Canvas::OnDisable() { std::erase(PerRun<Canvases>(), this); }
