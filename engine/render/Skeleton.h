#pragma once

#include <vector>

#include "engine/core/Component.h"

// The bones of one figure, shared by its skinned renderers, in the order of their meshes' bind poses. It belongs on an
// object at the figure's feet.
class Skeleton : public Component {
public:
    std::vector<Ref<Object>> bones;
};
