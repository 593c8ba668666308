#pragma once

#include <optional>

#include "engine/ui/Layout.h"
#include "engine/ui/Placement.h"

// Places the children of one object, which must be asked for in their order.
class ChildPlacer {
public:
    ChildPlacer(const Object& parent, const Placement& parentPlace);

    Placement Next(const Object& child);

private:
    Placement place;
    std::optional<Layout::Cursor> line;
};

// Any object of the interface, from its canvas down.
Placement PlacementOf(const Object& object);
