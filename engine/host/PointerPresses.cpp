#include "engine/host/PointerPresses.h"

#include <algorithm>
#include <utility>

namespace {

using Phase = PointerEvent::Phase;
constexpr int kMouse = PointerEvent::kMouse;

}  // namespace

void PointerPresses::Pass(const PointerEvent& event, std::vector<InputEvent>& into) {
    Press* press = Find(event.pointer);
    if (event.phase == Phase::Up || event.phase == Phase::Cancel) {
        if (press) presses.erase(presses.begin() + (press - presses.data()));
    } else if (press) {
        press->position = event.position;
    } else if (event.phase == Phase::Down) {
        presses.push_back({event.pointer, event.position});
    }
    into.push_back(event);
}

// A release reported without its press ends the press that the reports kept to themselves, which then goes down and up
// at once. The release of a press that was called off is nobody's.
void PointerPresses::ReportButton(bool down, Vec2 position, std::vector<InputEvent>& into) {
    reportedDown = down;
    if (down) {
        pressUnreported = false;
        Pass({Phase::Down, position}, into);
        return;
    }
    if (std::exchange(pressUnreported, false) && !Find(kMouse)) Pass({Phase::Down, position}, into);
    if (Find(kMouse)) Pass({Phase::Up, position}, into);
}

// The motion's word on the button is the reports' own record, which is all that is known of it between the presses.
// While the reports miss a press, the system itself is asked, so that a drag acts from its first motion.
void PointerPresses::ReportMotion(Vec2 position, bool buttonIsDown, std::vector<InputEvent>& into) {
    reportedDown = buttonIsDown;
    if (!buttonIsDown) {
        pressUnreported = false;
        CallOff(kMouse, into);
    } else if (pressUnreported && !Find(kMouse) && system.buttonIsDown && system.buttonIsDown()) {
        Pass({Phase::Down, position}, into);
    }
    Pass({Phase::Move, position}, into);
}

void PointerPresses::CallOffAll(std::vector<InputEvent>& into) {
    for (const Press& press : presses) into.push_back(PointerEvent{Phase::Cancel, press.position, press.pointer});
    presses.clear();
}

// A button still held as the window comes back is let go within its sight, and that release is then nobody's. One let
// go meanwhile is called off, and the reports, which still count it down, will keep the next press to themselves.
void PointerPresses::CheckWithTheSystem(std::vector<InputEvent>& into) {
    if (reportedDown && system.buttonIsDown && !system.buttonIsDown()) {
        CallOff(kMouse, into);
        pressUnreported = true;
    }
    if (!system.touches) return;
    std::vector<int> gone;
    for (const Press& press : presses) {
        if (press.pointer != kMouse && !system.touches(press.pointer)) gone.push_back(press.pointer);
    }
    for (const int finger : gone) CallOff(finger, into);
}

PointerPresses::Press* PointerPresses::Find(int pointer) {
    const auto found = std::ranges::find(presses, pointer, &Press::pointer);
    return found == presses.end() ? nullptr : &*found;
}

void PointerPresses::CallOff(int pointer, std::vector<InputEvent>& into) {
    if (const Press* press = Find(pointer)) Pass({Phase::Cancel, press->position, pointer}, into);
}
