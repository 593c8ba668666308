#pragma once

#include <string>
#include <vector>

#include "engine/render/QuadRenderer.h"
#include "engine/text/TextLayout.h"

// Unlit text in a box centred on its object. It reads the right way round when seen along the object's forward axis.
class WorldText : public QuadRenderer {
public:
    std::string text;
    TextStyle style{.size = 0.1f};  // Sizes are metres, before the object's scale.
    // A side that is 0 sets no limit.
    Vec2 box;
    Color color = kWhite;

    QuadStyle AppendQuads(std::vector<WorldQuad>& quads, Quat cameraRotation) override;

private:
    TextLayout layout;
    // What the layout was made for.
    std::string setText;
    TextStyle setStyle;
    Vec2 setBox;
};
