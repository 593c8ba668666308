#pragma once

#include "engine/core/Math.h"

struct PointerEventData {
    int pointer = 0;  // A finger, or PointerEvent::kMouse.
    Vec2 position;    // Pixels from the bottom left.
    Vec2 delta;       // Since this pointer's previous event.
    // False while the pointer is off the control that it pressed, and when the press is called off.
    bool isOver = true;
};

// For a component that takes the pointers which land on its object or on a child. Each pointer stays with the handler
// that it pressed, and OnPointerUp always follows, even when the object has been hidden meanwhile.
class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEventData& /*event*/) {}
    virtual void OnDrag(const PointerEventData& /*event*/) {}
    virtual void OnPointerUp(const PointerEventData& /*event*/) {}
    // Only the mouse hovers.
    virtual void OnHover(bool /*isOver*/) {}
    // Whether what the pointers do here reaches the world, as with the look or an on-screen stick, rather than the
    // interface. While a pause or a panel holds the game, such a handler gets no pointer: a press that it has is called
    // off, and none begins.
    virtual bool ReachesTheWorld() const { return false; }

protected:
    ~PointerHandler() = default;
};
