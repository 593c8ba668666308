#pragma once

#include "engine/animation/Tween.h"

// Swings the two wings of the hotel's door, whose world rotation is zero when they are shut.
class HotelDoorHandler final : public Component {
public:
    Ref<Object> doorPartA, doorPartB;

    void OpenDoor() { Swing(60); }
    void CloseDoor() { Swing(0); }

private:
    void Swing(float degrees) {
        constexpr float kSeconds = 2;
        Tween::Rotate(*doorPartA, {0, -degrees, 0}, kSeconds);
        Tween::Rotate(*doorPartB, {0, degrees, 0}, kSeconds);
    }
};
