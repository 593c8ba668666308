#pragma once

#include "engine/core/Component.h"

// On a thrown tool: the first guest whom it touches is pricked, and the tool is gone.
class ThrowableImpactHandler final : public Component {
private:
    void OnTriggerEnter(Collider& other) override;
};
