#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Rostered.h"

// Gives the main camera its own object's place and rotation, and its lens. The camera belongs on another object, which
// may be a child of this one. Of several virtual cameras, the one enabled last is in charge.
class VirtualCamera : public Rostered<VirtualCamera> {
public:
    // Vertical, in degrees. The main camera zooms to it in a moment.
    float fieldOfView = 70;
    // While there is one, the view turns to it; afterwards it turns back. This object itself is never turned.
    Ref<Object> trackingTarget;
    // Added to the target's position, along the target's own axes.
    Vec3 lookAtOffset;

    // Called by the runtime after the late frame.
    static void DriveMainCamera();

private:
    void Advance(float seconds);

    std::optional<float> shownFieldOfView;
    Quat trackingRotation;
    // From 0, looking where the object does, to 1, looking along trackingRotation.
    float trackingShare = 0;
};
