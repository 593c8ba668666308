#pragma once

#include "engine/core/Rostered.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

class Camera;

// Draws a mesh at its object.
class MeshRenderer : public Rostered<MeshRenderer> {
public:
    explicit MeshRenderer(MeshPtr shape = nullptr, Material look = {})
        : mesh(std::move(shape)), material(std::move(look)) {}

    MeshPtr mesh;
    // A coarser mesh, if there is one, stands in beyond `distantFrom` metres and casts the shadow.
    MeshPtr distantMesh;
    float distantFrom = 6;
    Material material;
    // Scenery that stays as it is. It is merged into a few batches and its shadows are drawn once; moving, changing,
    // showing or hiding any of it has all that done again.
    bool isStatic = false;
    bool castsShadow = true;

    // Whether the camera draws it at all.
    bool IsShownBy(const Camera& camera) const;
    // The one of its meshes that is drawn for an eye there.
    const MeshPtr& MeshSeenFrom(Vec3 eye) const;
};
