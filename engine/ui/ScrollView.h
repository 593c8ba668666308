#pragma once

#include "engine/core/Object.h"
#include "engine/ui/PointerHandler.h"

class RectTransform;

// A window on content that may be larger than it, moved by dragging or with the wheel. It clips its children, and takes
// over a press on a button inside once the pointer moves.
class ScrollView : public Component, public PointerHandler {
public:
    enum class BarVisibility { Always, WhenNeeded };

    // It is moved by its local position, and should be pinned to the left or the top.
    Ref<RectTransform> content;
    bool horizontal = true, vertical = true;
    // The thumb's anchors follow the view. Its parent is the bar.
    Ref<RectTransform> horizontalThumb;
    BarVisibility horizontalBarVisibility = BarVisibility::WhenNeeded;

    bool CanScroll() const;
    void OnWheel(float notches);

    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;

private:
    void OnEnable() override { barIsStale = true; }
    void OnFrame() override;
    Vec2 Overflow() const;
    Vec2 Scrolled() const;
    void ScrollTo(Vec2 distance);

    Vec2 velocity;  // Units a second, right and down the content.
    Vec2 dragged;   // In this frame.
    bool held = false, barIsStale = true;
};
