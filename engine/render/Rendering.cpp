#include "engine/render/Rendering.h"

#include "engine/host/Host.h"

void Rendering::DrawFrame() {}

void Rendering::Finish() {}

Bitmap Rendering::Screenshot() {
    const glm::ivec2 size = Host::Current().ScreenSize();
    return Bitmap(size.x, size.y, 3);
}

Rendering::Statistics Rendering::LastFrame() { return {}; }
