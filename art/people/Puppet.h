#pragma once

#include "art/people/Figure.h"
#include "engine/render/SkinnedMeshRenderer.h"

// Turns bones and meshes into objects.
namespace art {

// Adds the bones under `root`, standing at ease.
Skeleton& AddSkeleton(Object& root, const Physique& physique);
// Adds a child of `parent` that draws the meshes, slim.
SkinnedMeshRenderer& AddSkin(Object& parent, std::string name, const FigureMeshes& meshes, Skeleton& skeleton);

}  // namespace art
