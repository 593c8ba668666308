#pragma once

#include <memory>

// Draws the interface over whatever the bound framebuffer holds. It blends in sRGB, as design tools do, and is cheapest
// on a target without multisampling. It needs a current graphics context for all of its life.
class OverlayPass {
public:
    OverlayPass();
    ~OverlayPass();

    // Leaves blending on, and depth testing and culling off.
    void Draw();

private:
    struct State;
    std::unique_ptr<State> state;
};
