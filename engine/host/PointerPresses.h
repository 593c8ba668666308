#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/input/InputEvent.h"

// The presses of the mouse and the fingers that a host has passed on to the game, so that it can call off those it can
// no longer follow. A window system does not always tell when a press ends: the button is let go over another window
// that has taken the focus, or while the app is away, and a touch can end unreported. A press called off reaches the
// game as PointerEvent::Phase::Cancel, so that nothing stays pressed and only a new press acts afterwards.
class PointerPresses {
public:
    // What the system says at the moment it is asked, for where its reports may have missed something: whether the
    // mouse's left button is down, and whether a finger still touches. A host without them asks nothing.
    struct System {
        std::function<bool()> buttonIsDown;
        std::function<bool(int finger)> touches;
    };

    PointerPresses() = default;
    explicit PointerPresses(System system) : system(std::move(system)) {}

    // Passes the event on as it is, and notes the press that it begins, moves or ends.
    void Pass(const PointerEvent& event, std::vector<InputEvent>& into);

    // The system's reports of the mouse, which go through these rather than Pass: the left button going down or up,
    // and a motion with what it says of the left button.
    void ReportButton(bool down, Vec2 position, std::vector<InputEvent>& into);
    void ReportMotion(Vec2 position, bool buttonIsDown, std::vector<InputEvent>& into);

    // The window lost the focus, or the app went away: nothing pressed can be followed from here.
    void CallOffAll(std::vector<InputEvent>& into);
    // The focus came back, or the mouse came over the window: what was let go meanwhile is called off.
    void CheckWithTheSystem(std::vector<InputEvent>& into);

private:
    struct Press {
        int pointer;
        Vec2 position;
    };

    Press* Find(int pointer);
    void CallOff(int pointer, std::vector<InputEvent>& into);

    System system;
    std::vector<Press> presses;
    // The reports last told of the left button going down, and not yet of its going up.
    bool reportedDown = false;
    // The button was let go where the reports could not follow it, and they still count it down. So they will tell of
    // the next press only as it is let go.
    bool pressUnreported = false;
};
