#pragma once

#include "kit/screens/FadeSystem.h"

// Sits beside the fader's animator, whose fade-out clip calls it when the screen is covered.
class FadeEvents : public Component {
public:
    void OnFadeCompleted() {
        if (const Ref<FadeSystem> system = FadeSystem::Instance()) system->OnSceneLoaded.Raise();
    }
};
