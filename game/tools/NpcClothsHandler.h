#pragma once

#include "engine/ui/Button.h"

// The clothes button: half a second after a press, the current guest is dressed anew. Its object has a Button and an
// AudioSource.
class NpcClothsHandler final : public Component {
public:
    // The half second is real time, and runs on when the button is hidden.
    bool isAsync = false;

    void StartClothsRoutine() { isAsync ? StartTask(ClothsRoutine2()) : StartRoutine(ClothsRoutine()); }

private:
    void OnCreate() override;
    Routine ClothsRoutine() { return DressAfter(Seconds(0.5)); }
    Routine ClothsRoutine2() { return DressAfter(RealSeconds(0.5)); }
    Routine DressAfter(Delay delay);

    Ref<Button> btn;
};
