#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"

// A button that offers a rewarded video, whose reward is that an object goes away.
class VTCheck final : public Component {
public:
    Ref<Object> turnOff;

    // Hides its own object when there is no video to offer.
    void CheckVT();

private:
    void OnEnable() override;
    void RequestReward();
    void OnRewarded();

    Ref<Button> btn;
};
