#pragma once

#include "engine/ui/Label.h"

// Keeps the coin count in the first label of its object or below.
class CashTextHandler final : public Component {
private:
    void OnFirstFrame() override;
    Routine FollowCoins();

    Ref<Label> _text;
};
