#pragma once

#include <vector>

#include "engine/render/SkinnedMeshRenderer.h"

// Turns a guest into a green hologram with red items inside, and back.
class ChangeToHologramHandler final : public Component {
public:
    // The carried items.
    std::vector<Ref<MeshRenderer>> meshRenderers;
    // The body and all that it wears.
    std::vector<Ref<SkinnedMeshRenderer>> skinnedMeshRenderers;
    Material hologramGreen, hologramRed;

    void ChangeMaterialsToHologram();
    void ResetMaterials();

private:
    void PutItemsOn(int layer);

    std::vector<Material> _materialsForskinnedMesh, _materialsForMeshrenderer;
};
