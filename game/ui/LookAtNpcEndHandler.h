#pragma once

#include "engine/ui/Button.h"

// The back button of the close-up.
class LookAtNpcEndHandler final : public Component {
public:
    void BackFromNpcPanel();

private:
    void OnCreate() override;

    Ref<Button> btn;
};
