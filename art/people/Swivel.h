#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace art {

// Lets its object lag behind its parent's turns, so that a guest who sets off the other way is seen to turn round.
class Swivel : public Component {
private:
    void OnEnable() override { facing.reset(); }
    void OnLateFrame() override;

    std::optional<Quat> facing;
};

}  // namespace art
