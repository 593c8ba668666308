#pragma once

#include "engine/render/Bitmap.h"

// Drawing the screen. Without a graphics context nothing is drawn, and a screenshot is black.
namespace Rendering {

struct Statistics {
    int triangles = 0;
    int drawCalls = 0;
};

// Draws the main camera's view and the interface over it. Called by the runtime.
void DrawFrame();
// Waits until everything drawn so far has really been drawn, for measuring.
void Finish();
// Draws the screen as things stand now, and returns it as RGB.
Bitmap Screenshot();
// Of the main camera's view as last drawn, without the shadow map and the interface.
Statistics LastFrame();

}  // namespace Rendering
