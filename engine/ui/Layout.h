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
    // Where a child lies when this object has the given size.
    Rect Arrange(const RectTransform& child, Vec2 size) const;
};
