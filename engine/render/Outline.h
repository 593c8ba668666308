#pragma once

#include "engine/core/Color.h"
#include "engine/core/Rostered.h"

// How an outline looks, and what it goes round.
struct OutlineProfile {
    Color color = Rgb(0xffd45e);
    float width = 4;  // Pixels, on a screen 720 high.
    // Round the meshes of all descendants too, not only those of the outline's own object.
    bool includesChildren = false;
};

// A line round an object's silhouette while it is highlighted.
class Outline : public Rostered<Outline> {
public:
    OutlineProfile profile;
    // Only read when a frame is drawn, so it may be switched as often as one likes.
    bool highlighted = false;
};
