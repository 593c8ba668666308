/*
 * Keeps blend shape weights in a list that grows when a shape is set; shapes beyond its end count
 * as 0.
 */
#include "engine/render/SkinnedMeshRenderer.h"

void SkinnedMeshRenderer::SetBlendShapeWeight(std::size_t shape, float weight) {
    if (shape >= weights.size()) weights.resize(shape + 1);
    weights[shape] = weight;
}

float SkinnedMeshRenderer::BlendShapeWeight(std::size_t shape) const {
    // Reads the leader's own list, so a leader's leader is not followed.
    const std::vector<float>& used = shapeLeader ? shapeLeader->weights : weights;
    return shape < used.size() ? used[shape] : 0;
}
