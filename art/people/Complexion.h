#pragma once

#include "art/people/Figure.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace art {

// On a hair style: when it is shown, the body takes on the face, the skin and the height that belong to it.
class Complexion : public Component {
public:
    Ref<SkinnedMeshRenderer> body;
    FigureMeshes meshes;
    float stature = 1;

private:
    void OnEnable() override;
};

}  // namespace art
