#pragma once

#include "art/people/Rig.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace art {

// Spreads the shoulders as the body's blend shape fattens it, so that in every clip the arms clear the belly.
class Girth : public Component {
public:
    Ref<SkinnedMeshRenderer> body;
    Vec3 slimShoulder;

private:
    void OnLateFrame() override;

    float fatness = 0;
};

}  // namespace art
