/*
 * Passes each request on to Painter if the host has graphics, and otherwise does nothing or
 * returns a blank result.
 */
#include "engine/render/Rendering.h"

#include "engine/core/PerRun.h"
#include "engine/host/Host.h"
#include "engine/render/gl/Painter.h"

void Rendering::DrawFrame() {
    if (Host::Current().HasGraphics()) PerRun<Painter>().DrawScreen();
}

void Rendering::Finish() {
    if (Host::Current().HasGraphics()) Painter::Finish();
}

Bitmap Rendering::Screenshot() {
    const glm::ivec2 size = Host::Current().ScreenSize();
    if (!Host::Current().HasGraphics()) return Bitmap(size.x, size.y, 3);
    // Drawn anew, so that ReadScreen does not return an earlier frame.
    DrawFrame();
    return Painter::ReadScreen();
}

Rendering::Statistics Rendering::LastFrame() {
    return Host::Current().HasGraphics() ? PerRun<Painter>().ScreenStatistics() : Statistics();
}
