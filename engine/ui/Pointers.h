#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/input/InputEvent.h"
#include "engine/ui/PointerHandler.h"

// Takes the mouse and each finger to the handler that it pressed, and keeps it there until it lets go or the press is
// called off: by a pause or a panel that holds the game, by the handler's going, or by the host, which could no longer
// follow it.
class Pointers {
public:
    void Deliver();

private:
    struct Press {
        int pointer;
        Ref<Component> handler;
        Vec2 start, position;
    };

    void Down(const PointerEvent& event, Ref<Component> target);
    void Move(Press& press, Vec2 position);
    void Up(int pointer, Vec2 position, bool isOver);
    void Hover(Ref<Component> target);
    void DropWhatIsGone();
    Press* Find(int pointer);

    std::vector<Press> presses;
    Ref<Component> hovered;
    // Only a mouse hovers, and a screen that is only touched has none.
    bool hasMouse = false;
};
