#pragma once

#include "engine/ui/Label.h"

// The HUD's count of wrong admissions, which only the challenging mode has.
class WrongDecisionHandler final : public Component {
public:
    Ref<Label> wrongDecisionText;

private:
    void OnFirstFrame() override;
    Routine FollowCount();
};
