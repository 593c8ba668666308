#pragma once

#include <memory>

#include "engine/core/Math.h"

// The yardstick of a frame: 302 balls of 288 triangles each, scattered over the view so that most of it is covered, in
// one colour lit by one sun, and nothing else. It is what any renderer has to pay for a scene of this size.
class BareFrame {
public:
    explicit BareFrame(glm::ivec2 screenSize);
    ~BareFrame();

    // Into the screen's framebuffer, leaving the depth test and culling on.
    void Draw() const;

private:
    struct Objects;
    std::unique_ptr<Objects> objects;
    glm::ivec2 size;
};
