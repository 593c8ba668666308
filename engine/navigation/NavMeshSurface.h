#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Transient.h"

class NavMesh;

// Where agents can walk. It is baked once, by its first frame, from the solid colliders that belong to no rigid body
// and no agent. A scene has one.
class NavMeshSurface final : public Component {
public:
    explicit NavMeshSurface(Bounds worldBounds = {}) : bounds(worldBounds) {}

    // In the world. It must reach from below the ground to above the agents' heads.
    Bounds bounds;
    LayerMask layers = kAllLayers;
    float agentRadius = 0.3f;
    float agentHeight = 1.8f;
    // The highest kerb that an agent walks over.
    float stepHeight = 0.3f;

    // The mesh of the enabled surface; null without one.
    static std::shared_ptr<NavMesh> ActiveMesh();

private:
    void OnEnable() override;
    void OnFirstFrame() override;

    Transient<std::shared_ptr<NavMesh>> mesh;
};
