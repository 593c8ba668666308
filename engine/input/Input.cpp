#include "engine/input/Input.h"

#include <bitset>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputControls.h"

namespace {

constexpr std::size_t kKeyCount = static_cast<std::size_t>(InputControl::MouseButton);

struct Change {
    InputControls::Source source;
    InputControl control;
    Vec2 value;
};

Vec2 ButtonValue(bool down) { return {down, 0}; }

// The direct queries are up to date as soon as the frame begins. The actions then go through the same changes one by
// one, so that a press and a release within one frame both count.
struct Devices {
    std::bitset<kKeyCount> held, pressed;
    std::vector<PointerEvent> pointerEvents;
    std::optional<Vec2> primaryPress;
    std::optional<int> firstFinger;
    Vec2 mousePosition;
    float wheel = 0;

    std::vector<Change> changes;
    InputControls controls;
    // Pushed while the game was suspended or held, and not let go since.
    std::bitset<static_cast<std::size_t>(InputControl::Count)> withheld;

    void Queue(InputControl control, Vec2 value) { changes.push_back({InputControls::Source::Device, control, value}); }

    void operator()(const KeyEvent& event) {
        const auto key = static_cast<std::size_t>(event.key);
        if (key >= kKeyCount || held[key] == event.down) return;
        held[key] = event.down;
        if (event.down) pressed[key] = true;
        Queue(ControlOf(event.key), ButtonValue(event.down));
    }

    void operator()(const PointerEvent& event) {
        using enum PointerEvent::Phase;
        pointerEvents.push_back(event);
        const bool isMouse = event.pointer == PointerEvent::kMouse;
        if (isMouse) {
            mousePosition = event.position;
        } else {
            if (!firstFinger && event.phase == Down) firstFinger = event.pointer;
            if (firstFinger != event.pointer) return;
            if (event.phase == Up || event.phase == Cancel) firstFinger.reset();
        }
        if (event.phase == Down) primaryPress = event.position;
        Queue(isMouse ? InputControl::MousePosition : InputControl::TouchPosition, event.position);
        // A press called off lets go of its actions as a release does.
        if (event.phase != Move)
            Queue(isMouse ? InputControl::MouseButton : InputControl::TouchPress, ButtonValue(event.phase == Down));
    }

    void operator()(const WheelEvent& event) { wheel += event.notches; }
    void operator()(const GamepadButtonEvent& event) { Queue(ControlOf(event.button), ButtonValue(event.down)); }
    void operator()(const GamepadStickEvent& event) {
        Queue(event.stick == GamepadStick::Left ? InputControl::LeftStick : InputControl::RightStick, event.tilt);
    }

    // What is pressed while the game is suspended is the system layer's, which takes the input over a full-screen ad;
    // what is pressed while a pause or a panel holds it was meant for that panel. The game hears of it only once it
    // has been let go, also when the ad or the panel goes first. Only a press from rest counts as one: a stick held
    // through the pause that trembles under it is still the player's walk. Positions are no presses.
    void Withhold(InputControl control, Vec2 before) {
        if (control == InputControl::MousePosition || control == InputControl::TouchPosition) return;
        const auto index = static_cast<std::size_t>(control);
        if (controls.Read(InputControls::Source::Device, control) == Vec2()) {
            withheld.reset(index);
        } else if (before == Vec2() && (Application::IsSuspended() || Time::IsHeld())) {
            withheld.set(index);
        }
        if (withheld[index]) controls.Set(InputControls::Source::Device, control, {});
    }
};

Devices& State() { return PerRun<Devices>(); }

}  // namespace

namespace Input {

bool IsHeld(Key key) { return State().held[static_cast<std::size_t>(key)]; }
bool WasPressed(Key key) { return State().pressed[static_cast<std::size_t>(key)]; }
std::span<const PointerEvent> PointerEvents() { return State().pointerEvents; }
std::optional<Vec2> PrimaryPress() { return State().primaryPress; }
float Wheel() { return State().wheel; }
Vec2 MousePosition() { return State().mousePosition; }

void SetVirtualKey(Key key, bool down) {
    State().changes.push_back({InputControls::Source::Screen, ControlOf(key), ButtonValue(down)});
}

void SetVirtualStick(Vec2 tilt) {
    State().changes.push_back({InputControls::Source::Screen, InputControl::LeftStick, tilt});
}

void BeginFrame(std::span<const InputEvent> events) {
    Devices& devices = State();
    devices.pressed.reset();
    devices.pointerEvents.clear();
    devices.primaryPress.reset();
    devices.wheel = 0;
    for (const InputEvent& event : events) std::visit(devices, event);
}

void DriveActions() {
    Devices& devices = State();
    InputActionAsset::UpdateAll(devices.controls);
    // By index: an action may hide an on-screen control, which then adds its release.
    for (std::size_t index = 0; index < devices.changes.size(); ++index) {
        const Change change = devices.changes[index];
        const Vec2 before = devices.controls.Read(change.source, change.control);
        devices.controls.Set(change.source, change.control, change.value);
        if (change.source == InputControls::Source::Device) devices.Withhold(change.control, before);
        InputActionAsset::UpdateAll(devices.controls);
    }
    devices.changes.clear();
    // A covered on-screen control may never hear of its finger being lifted.
    if (Application::IsSuspended()) devices.controls.ReleaseAll(InputControls::Source::Screen);
}

}  // namespace Input
