#pragma once

#include "engine/core/Object.h"
#include "engine/render/Mesh.h"

namespace scenes {

enum class Shadow { Cast, None };

// A child that shows a mesh and never moves.
Object& AddScenery(Object& parent, std::string name, MeshPtr mesh, const Transform& place = {},
                   Shadow shadow = Shadow::Cast);

}  // namespace scenes
