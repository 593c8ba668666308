#pragma once

#include "engine/core/Object.h"
#include "engine/text/TextLayout.h"

class RectTransform;

// Lines up its object's active children by their sizes, from the top left. It overrides their anchors and offsets.
class Layout : public Component {
public:
    enum class Kind { Row, Column, Grid };

    Kind kind = Kind::Row;
    float spacing = 0;
    Vec2 padding;
    Align alignX = Align::Center, alignY = Align::Center;
    // Children are as tall as the row, or as wide as the column.
    bool stretch = false;
    // A grid's cells all have the size of its first child.
    int columns = 1;

    float ContentWidth() const;
    float ContentHeight(float width) const;

    // Hands out the children's rectangles, in their order, for one size of the layout's own.
    class Cursor {
    public:
        Cursor(const Layout& owner, Vec2 size);
        Rect Next(const RectTransform& child);

    private:
        const Layout& layout;
        Vec2 room;
        Vec2 at;  // Right and down from the top left.
        Vec2 cell;
        float perGrow = 0;
        float height;
        int index = 0;
    };

private:
    // What the children need along a row or a column, and the sum of their `grow`.
    struct Demand {
        float length = 0, grow = 0;
    };

    Demand DemandIn(float roomWidth) const;
    float WidthOf(const RectTransform& child, float roomWidth, float perGrow) const;
    Vec2 CellSize() const;
    Vec2 GridSize() const;
};
