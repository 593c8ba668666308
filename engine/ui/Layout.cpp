/*
 * Measures children and hands out their rectangles. DemandIn adds up fixed lengths and shares of
 * growth, and PerGrow splits what is left; the content sizes and the Cursor both build on these,
 * so measuring and placing agree. A Cursor fixes the start and the shares when it is made, then
 * moves on with each Next, which must be called once per child in line, in order.
 */
#include "engine/ui/Layout.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace {

template <class Visit>
void ForEachInLine(const Layout& layout, Visit visit) {
    for (const Object* child : layout.Owner().Children()) {
        const RectTransform* rect = child->Get<RectTransform>().TryGet();
        if (rect && rect->IsInLine()) visit(*rect);
    }
}

// A spare 120 over a total grow of 3 gives 40 each. Too little room gives 0, not negative sizes.
float PerGrow(float spare, float grow) { return grow > 0 ? std::max(spare, 0.f) / grow : 0; }

}  // namespace

float Layout::ContentWidth() const {
    float width = 0;
    // The room of 0 does not matter: widths in a row never depend on it.
    if (kind == Kind::Row) width = DemandIn(0).length;
    if (kind == Kind::Grid) width = GridSize().x;
    if (kind == Kind::Column) {
        ForEachInLine(*this, [&](const RectTransform& child) { width = std::max(width, child.WantedWidth()); });
    }
    return width + 2 * padding.x;
}

float Layout::ContentHeight(float width) const {
    if (kind == Kind::Grid) return GridSize().y + 2 * padding.y;
    const float room = width - 2 * padding.x;
    const Demand demand = DemandIn(room);
    if (kind == Kind::Column) return demand.length + 2 * padding.y;

    float height = 0;
    ForEachInLine(*this, [&](const RectTransform& child) {
        // Growing children are measured at the width they will really get, since a height may
        // depend on it.
        height = std::max(height, child.WantedHeight(WidthOf(child, room, PerGrow(room - demand.length, demand.grow))));
    });
    return height + 2 * padding.y;
}

Layout::Demand Layout::DemandIn(float roomWidth) const {
    // Starts one gap short, as n children have n - 1 gaps: three of 50 with a spacing of 10 give
    // -10 + 3 * 60 = 170. Without children the result is raised to 0.
    Demand demand{-spacing};
    ForEachInLine(*this, [&](const RectTransform& child) {
        demand.grow += child.grow;
        demand.length += spacing;
        // A growing child adds its gap and its share, but no length of its own.
        if (child.grow > 0) return;
        const float width = WidthOf(child, roomWidth, 0);
        demand.length += kind == Kind::Row ? width : child.WantedHeight(width);
    });
    return {std::max(demand.length, 0.f), demand.grow};
}

float Layout::WidthOf(const RectTransform& child, float roomWidth, float perGrow) const {
    if (kind == Kind::Row && child.grow > 0) return child.grow * perGrow;
    return kind == Kind::Column && stretch ? roomWidth : child.WantedWidth();
}

Vec2 Layout::CellSize() const {
    std::optional<Vec2> cell;
    ForEachInLine(*this, [&](const RectTransform& child) { cell = cell.value_or(child.size); });
    return cell.value_or(Vec2());
}

Vec2 Layout::GridSize() const {
    int count = 0;
    ForEachInLine(*this, [&](const RectTransform&) { ++count; });
    // Rows are rounded up: 7 children in 3 columns take 3 rows. The division needs columns to be
    // other than 0.
    const Vec2 cells(std::min(count, columns), (count + columns - 1) / columns);
    return glm::max(cells * (CellSize() + spacing) - spacing, 0.f);
}

Layout::Cursor::Cursor(const Layout& owner, Vec2 size)
    : layout(owner), room(size - 2.f * owner.padding), height(size.y) {
    // Stays the full room across the line, so nothing is shifted there; Next aligns each child on
    // that axis by itself.
    Vec2 used = room;
    if (layout.kind == Kind::Grid) {
        cell = layout.CellSize();
        used = layout.GridSize();
    } else {
        const int axis = layout.kind == Kind::Column;
        const Demand demand = layout.DemandIn(room.x);
        perGrow = PerGrow(room[axis] - demand.length, demand.grow);
        // Growing children use up any spare room, which leaves nothing to align along the line.
        used[axis] = demand.length + demand.grow * perGrow;
    }
    at = layout.padding + (room - used) * Vec2(FractionOf(layout.alignX), FractionOf(layout.alignY));
}

Rect Layout::Cursor::Next(const RectTransform& child) {
    Vec2 size = cell, corner = at;
    if (layout.kind == Kind::Grid) {
        // With 3 columns, index 5 is column 2 of row 1, both counted from 0.
        corner += Vec2(index % layout.columns, index / layout.columns) * (cell + layout.spacing);
        ++index;
    } else if (layout.kind == Kind::Row) {
        size.x = layout.WidthOf(child, room.x, perGrow);
        size.y = layout.stretch ? room.y : child.WantedHeight(size.x);
        corner.y += (room.y - size.y) * FractionOf(layout.alignY);
        at.x += size.x + layout.spacing;
    } else {
        size.x = layout.WidthOf(child, room.x, perGrow);
        size.y = child.grow > 0 ? child.grow * perGrow : child.WantedHeight(size.x);
        corner.x += (room.x - size.x) * FractionOf(layout.alignX);
        at.y += size.y + layout.spacing;
    }
    // Flips from down to up: in a height of 200, a child 50 tall and 30 below the top spans 120 to
    // 170.
    return {{corner.x, height - corner.y - size.y}, {corner.x + size.x, height - corner.y}};
}
