/*
 * Moves the content by its local position, which is also the only record of how far it is
 * scrolled. Drags go straight to ScrollTo, while the wheel and a released drag leave a velocity
 * that OnFrame plays out. ScrollTo is the one place that clamps to the overflow and updates the
 * bar.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ChildPlacer.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr Vec2 kContentWay{-1, 1};  // Scrolling right and down moves the content left and up.
constexpr float kUnitsPerNotch = 90;
constexpr float kFriction = 5;  // A second.
constexpr float kRestingSpeed = 8;
constexpr float kNewSpeedShare = 0.4f;

}  // namespace

bool ScrollView::CanScroll() const { return Overflow() != Vec2(); }

void ScrollView::OnWheel(float notches) {
    // Under this friction a speed v coasts v / kFriction units in all, so one notch adds 450 units
    // a second and travels about 90. Vertical movement has precedence wherever there is any.
    velocity -= (Overflow().y > 0 ? Vec2(0, 1) : Vec2(1, 0)) * notches * kUnitsPerNotch * kFriction;
}

void ScrollView::OnPointerDown(const PointerEventData& /*event*/) {
    held = true;
    velocity = {};
}

void ScrollView::OnDrag(const PointerEventData& event) {
    const Vec2 step = event.delta * kContentWay / Canvas::PixelsPerUnit();
    dragged += step;
    ScrollTo(Scrolled() + step);
}

void ScrollView::OnPointerUp(const PointerEventData& /*event*/) { held = false; }

void ScrollView::OnFrame() {
    const float seconds = Time::RealDelta();
    if (held && seconds > 0) {
        // Blending over frames smooths the speed that a release will start from. A frame without
        // movement counts as zero, so a pointer held still before letting go bleeds the speed
        // away.
        velocity = Lerp(velocity, std::exchange(dragged, {}) / seconds, kNewSpeedShare);
    } else if (glm::length(velocity) > kRestingSpeed || barIsStale) {
        const float kept = std::exp(-kFriction * seconds);
        // The exact distance covered while the speed decays over this frame, so the travel hardly
        // depends on the frame rate.
        ScrollTo(Scrolled() + velocity * (1 - kept) / kFriction);
        velocity *= kept;
        barIsStale = false;
    }
}

Vec2 ScrollView::Overflow() const {
    if (!content) return {};
    // The two flags multiply as 0 or 1, so a direction that is switched off never overflows.
    return glm::max(content->Place().size - PlacementOf(Owner()).size, 0.f) * Vec2(horizontal, vertical);
}

Vec2 ScrollView::Scrolled() const { return content ? Vec2(content->Owner().Local().position) * kContentWay : Vec2(); }

void ScrollView::ScrollTo(Vec2 distance) {
    if (!content) return;
    const Vec2 overflow = Overflow();
    distance = glm::clamp(distance, Vec2(), overflow);
    content->Owner().SetLocalPosition({distance * kContentWay, 0});
    if (!horizontalThumb) return;

    const float width = std::max(content->Place().size.x, 1.f);
    // Content 400 wide in a window of 100, scrolled by 150 of its 300, puts the anchors at 0.375
    // and 0.625: a quarter of the bar, in the middle.
    horizontalThumb->anchorMin.x = distance.x / width;
    horizontalThumb->anchorMax.x = 1 - (overflow.x - distance.x) / width;
    horizontalThumb->Owner().Parent()->SetActive(overflow.x > 0 || horizontalBarVisibility == BarVisibility::Always);
}
