#include "game/ambience/WheelRotater.h"

#include "engine/core/Object.h"

// One degree a frame, whatever the frame rate and the time scale.
Routine WheelRotater::Turn() {
    while (true) {
        co_await EndOfFrame();
        Owner().SetLocalRotation(glm::normalize(Owner().Local().rotation * Euler(1, 0, 0)));
    }
}
