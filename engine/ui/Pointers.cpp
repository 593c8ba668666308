#include "engine/ui/Pointers.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Ui.h"

namespace {

// A press on a button becomes a drag of the scroll view around it after this many canvas units.
constexpr float kScrollThreshold = 12;

PointerHandler& AsHandler(const Ref<Component>& component) { return dynamic_cast<PointerHandler&>(*component); }

Ref<Component> HandlerAt(Vec2 point) {
    for (Ref<Object> object = Ui::Raycast(point); object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (!component->IsEnabled() || !dynamic_cast<PointerHandler*>(component.get())) continue;
            const auto* control = dynamic_cast<const Control*>(component.get());
            if (!control || control->IsInteractable()) return component.get();
            // A control that is switched off still shields the buttons around it, but lets its list be dragged.
            return object->GetInParents<ScrollView>();
        }
    }
    return nullptr;
}

// The panel that holds the game takes the pointers, and a drag that began before it counts for nothing more: it would
// turn the view behind the panel, and again after it.
bool IsHeldFromTheWorld(const Ref<Component>& handler) {
    return handler && Time::IsHeld() && AsHandler(handler).ReachesTheWorld();
}

bool IsWithinReach(const Ref<Component>& handler) {
    if (!handler || !handler->IsActiveAndEnabled() || !Application::GetsFrames(*handler)) return false;
    const Ref<Graphic> face = handler->Owner().Get<Graphic>();
    return (!face || face->IsEnabled()) && Ui::IsShown(handler->Owner());
}

}  // namespace

void Pointers::Deliver() {
    DropWhatIsGone();
    for (const PointerEvent& event : Input::PointerEvents()) {
        hasMouse |= event.pointer == PointerEvent::kMouse;
        Press* press = Find(event.pointer);
        // A tap earlier in this frame may have paused the game.
        if (press && IsHeldFromTheWorld(press->handler)) {
            Up(event.pointer, press->position, false);
            press = nullptr;
        }
        if (event.phase == PointerEvent::Phase::Down) {
            Up(event.pointer, event.position, false);
            Down(event, HandlerAt(event.position));
        } else if (press && press->handler && event.phase == PointerEvent::Phase::Move) {
            Move(*press, event.position);
        } else if (press && event.phase == PointerEvent::Phase::Up) {
            Up(event.pointer, event.position, HandlerAt(event.position) == press->handler);
        } else if (press && event.phase == PointerEvent::Phase::Cancel) {
            Up(event.pointer, press->position, false);
        }
    }
    // Looked for in every frame, not only as the mouse moves: a panel that opens over a resting mouse takes its hover
    // from what is beneath, and one that closes gives it back.
    if (hasMouse && !Find(PointerEvent::kMouse)) Hover(HandlerAt(Input::MousePosition()));

    if (Input::Wheel() == 0) return;
    const Ref<Object> underMouse = Ui::Raycast(Input::MousePosition());
    if (const auto view = underMouse ? underMouse->GetInParents<ScrollView>() : nullptr) view->OnWheel(Input::Wheel());
}

void Pointers::Down(const PointerEvent& event, Ref<Component> target) {
    if (!target || IsHeldFromTheWorld(target)) return;
    presses.push_back({event.pointer, target, event.position, event.position});
    AsHandler(target).OnPointerDown({event.pointer, event.position});
}

void Pointers::Move(Press& press, Vec2 position) {
    const Vec2 delta = position - std::exchange(press.position, position);
    const bool isControl = dynamic_cast<Control*>(press.handler.TryGet());
    // Only a control cares whether the pointer is still over it, so dragging the view casts no rays.
    const bool isOver = !isControl || HandlerAt(position) == press.handler;
    AsHandler(press.handler).OnDrag({press.pointer, position, delta, isOver});

    if (!dynamic_cast<Button*>(press.handler.TryGet())) return;
    if (glm::distance(position, press.start) < kScrollThreshold * Canvas::PixelsPerUnit()) return;
    if (const auto view = press.handler->Owner().GetInParents<ScrollView>(); view && view->CanScroll()) {
        const PointerEvent takeover{PointerEvent::Phase::Down, position, press.pointer};
        Up(takeover.pointer, position, false);
        Down(takeover, view);
    }
}

void Pointers::Up(int pointer, Vec2 position, bool isOver) {
    const Press* press = Find(pointer);
    if (!press) return;
    const Press ended = *press;
    presses.erase(presses.begin() + (press - presses.data()));
    if (ended.handler) AsHandler(ended.handler).OnPointerUp({pointer, position, position - ended.position, isOver});
}

void Pointers::Hover(Ref<Component> target) {
    if (target == hovered) return;
    if (hovered) AsHandler(hovered).OnHover(false);
    hovered = target;
    if (hovered) AsHandler(hovered).OnHover(true);
}

void Pointers::DropWhatIsGone() {
    for (std::size_t i = presses.size(); i-- > 0;) {
        const Ref<Component> handler = presses[i].handler;
        if (!IsWithinReach(handler) || IsHeldFromTheWorld(handler)) Up(presses[i].pointer, presses[i].position, false);
    }
    if (hovered && !IsWithinReach(hovered)) Hover(nullptr);
}

Pointers::Press* Pointers::Find(int pointer) {
    const auto found = std::ranges::find(presses, pointer, &Press::pointer);
    return found == presses.end() ? nullptr : &*found;
}
