/*
 * Swaps the materials of two renderer lists for hologram ones and keeps the old ones, index by
 * index, for the way back. The carried items also change layer with each swap. Calls must
 * alternate: a second reveal without a reset would save the hologram materials as the originals.
 */
#include "game/tools/ChangeToHologramHandler.h"

#include "engine/core/Object.h"
#include "game/Layers.h"

namespace {

// Returns the materials that the renderers had.
std::vector<Material> Replace(const auto& renderers, const Material& material) {
    std::vector<Material> before;
    before.reserve(renderers.size());
    for (const auto& renderer : renderers) before.push_back(std::exchange(renderer->material, material));
    return before;
}

void Restore(const auto& renderers, const std::vector<Material>& materials) {
    // Relies on the renderer list keeping its order since Replace. Before the first reveal nothing
    // is saved, so nothing is written.
    for (std::size_t i = 0; i < materials.size(); ++i) renderers[i]->material = materials[i];
}

}  // namespace

void ChangeToHologramHandler::ChangeMaterialsToHologram() {
    _materialsForskinnedMesh = Replace(skinnedMeshRenderers, hologramGreen);
    PutItemsOn(Layer::RevealedItems);
    _materialsForMeshrenderer = Replace(meshRenderers, hologramRed);
}

void ChangeToHologramHandler::ResetMaterials() {
    PutItemsOn(Layer::ConcealedItems);
    Restore(skinnedMeshRenderers, _materialsForskinnedMesh);
    Restore(meshRenderers, _materialsForMeshrenderer);
}

void ChangeToHologramHandler::PutItemsOn(int layer) {
    for (const Ref<MeshRenderer>& item : meshRenderers) item->Owner().layer = layer;
}
