#pragma once

#include "engine/core/Object.h"

class Button;

// Buttons that move the last claim into the past, to try the daily rewards without waiting a day.
class DRSDebugger : public Component {
public:
    // In minutes.
    enum class IntervalType { Minutes = 30, Hour = 60, Day = 1440 };

    // It wires these itself.
    Ref<Button> minutes, hour, day, openDRS;

    void AddInterval(IntervalType interval);

private:
    void OnFirstFrame() override;
    void Wire(Button& button, std::function<void()> action);
};
