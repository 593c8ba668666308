#pragma once

#include <string>

#include "engine/ui/RectTransform.h"

namespace scenes {

// What a builder hands back: the new object, to be placed and given children, and its main component behind `->`.
//   TextButton(screen, "Play").Pin(Anchor::kBottom, {0, 90}).Width(320)->onClick.Wire(menu, &Menu::Play);
// It converts to the object and to a Ref of either, so it can be a parent or be stored in a component's field.
template <class T>
class Widget {
public:
    Widget(T& main) : component(&main) {}

    T* operator->() const { return component; }
    T& operator*() const { return *component; }
    Object& Owner() const { return component->Owner(); }
    RectTransform& Frame() const { return *Owner().template Get<RectTransform>(); }
    operator Object&() const { return Owner(); }
    operator Ref<Object>() const { return Owner(); }
    operator Ref<T>() const { return *component; }

    // Under a row or a column, Pin and Stretch take the widget out of the line.
    Widget Pin(Vec2 anchor, Vec2 offset = {}) const {
        Frame().Pin(anchor, offset).ignoreLayout = true;
        return *this;
    }
    // Like Pin, but with the widget's centre at that point.
    Widget CenterOn(Vec2 anchor, Vec2 offset = {}) const {
        Pin(anchor, offset).Frame().pivot = Anchor::kCenter;
        return *this;
    }
    Widget Stretch(Vec2 margin = {}) const {
        Frame().Stretch(margin).ignoreLayout = true;
        return *this;
    }
    Widget Size(Vec2 size) const { return Width(size.x).Height(size.y); }
    Widget Width(float width) const {
        Frame().size.x = width;
        Frame().fitWidth = false;
        return *this;
    }
    Widget Height(float height) const {
        Frame().size.y = height;
        Frame().fitHeight = false;
        return *this;
    }
    // Takes a share of what is left over in its row or column.
    Widget Grow(float share = 1) const {
        Frame().grow = share;
        return *this;
    }
    Widget Named(std::string name) const {
        Owner().name = std::move(name);
        return *this;
    }
    Widget Hidden() const {
        Owner().SetActive(false);
        return *this;
    }

private:
    T* component;
};

}  // namespace scenes
