#pragma once

#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/render/Skeleton.h"

// Draws a mesh that follows a skeleton's bones and its own blend shapes. Without a skeleton it follows its object.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    using MeshRenderer::MeshRenderer;

    Ref<Skeleton> skeleton;
    // Clothes name the body here, and then take its blend shape weights in place of their own.
    Ref<SkinnedMeshRenderer> shapeLeader;

    // From 0, the mesh as it is, to 100, the whole shape.
    void SetBlendShapeWeight(std::size_t shape, float weight);
    float BlendShapeWeight(std::size_t shape) const;

private:
    std::vector<float> weights;
};
