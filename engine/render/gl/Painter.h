#pragma once

#include <memory>

#include "engine/render/Rendering.h"

class Camera;

// The way into the graphics code, which keeps OpenGL's header from everything else. It needs a current context.
class Painter {
public:
    Painter();
    ~Painter();

    void DrawScreen();
    Rendering::Statistics ScreenStatistics() const { return screenStatistics; }
    static Bitmap ReadScreen();
    static void Finish();

    void DrawIntoTarget(const Camera& camera);
    static Bitmap ReadTarget(const Camera& camera);

private:
    void DrawMainView(const Camera& camera);

    struct Passes;
    std::unique_ptr<Passes> passes;
    Rendering::Statistics screenStatistics;
};
