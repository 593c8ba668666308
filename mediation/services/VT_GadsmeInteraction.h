#pragma once

#include <vector>

#include "engine/core/Object.h"

class Canvas;

namespace TamselGames::Vantorra {

// Lets a scene's taps reach the in-world ads, unless they land on the interface.
class VT_GadsmeInteraction : public Component {
public:
    // The canvases that can lie over the view, asked in this order.
    std::vector<Ref<Canvas>> raycaster;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    bool ReachesPlacements(Vec2 press) const;

    // Keeps its value from one press to the next.
    bool forwardToGadsme = true;
};

}  // namespace TamselGames::Vantorra
