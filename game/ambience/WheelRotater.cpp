#include "game/ambience/WheelRotater.h"

#include "engine/core/Object.h"

// One degree a frame, whatever the frame rate and the time scale.
void WheelRotater::OnLateFrame() {
    Owner().SetLocalRotation(glm::normalize(Owner().Local().rotation * Euler(1, 0, 0)));
}
