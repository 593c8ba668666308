/*
 * Decides whether a camera draws the mesh, and which level of detail an eye at some distance gets.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Object.h"
#include "engine/render/Camera.h"

bool MeshRenderer::IsShownBy(const Camera& camera) const {
    // A zero determinant means that an axis is scaled to nothing.
    return mesh && !mesh->indices.empty() && material.shading != Shading::Concealed &&
           camera.cullingMask.Has(Owner().layer) && glm::determinant(Owner().WorldMatrix()) != 0;
}

const MeshPtr& MeshRenderer::MeshSeenFrom(Vec3 eye) const {
    return distantMesh && glm::distance(Owner().Position(), eye) > distantFrom ? distantMesh : mesh;
}
