#pragma once

#include "game/player/InteractableMaker.h"

// Shows a decision control lit while it is available, and unlit while it is not.
class DecideButtonBehaviour final : public Component {
public:
    Ref<Object> on, off;
    // When unset, that of its own object.
    Ref<InteractableMaker> state;

private:
    void OnFirstFrame() override;
    Routine FollowState();
};
