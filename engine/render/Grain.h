#pragma once

// What a mesh's triangles are like, which decides how cheaply they can be shaded.
enum class Grain {
    // Small: from some way off, the vertices alone can carry light and shadow.
    Fine,
    // Large: a shadow's edge can cross one, but its vertices can carry the light.
    Broad,
    // Large, and a highlight can lie in the middle of one.
    Polished,
};
