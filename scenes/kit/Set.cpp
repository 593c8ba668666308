/*
 * Lays out the backdrop in the camera's own axes. InView turns an offset by the view's yaw around
 * a fixed middle, and the camera and the marks all go through it, so they move together when
 * either constant changes.
 */
#include "scenes/kit/Set.h"

#include "art/people/Staff.h"
#include "scenes/menus/HotelView.h"

namespace scenes {

namespace {

constexpr Vec3 kMiddle{1.7f, 0, 3.2f};
constexpr float kViewYaw = 58;

Vec3 InView(Vec3 offset) { return kMiddle + Euler(0, kViewYaw, 0) * offset; }

}  // namespace

void BuildSet() {
    BuildHotelView({InView({0, 1.65f, -6.3f}), InView({0, 1.3f, 0}), 48, 2});
    Object& onlookers = Object::Create("Onlookers");
    art::BuildGuard(AddMark(onlookers, "Guard", {3.75f, -0.1f}, 35));
    AddExtra(AddMark(onlookers, "Guest", {-4.15f, 0.2f}, -55), 9);
    AddExtra(AddMark(onlookers, "Guest", {-3.9f, 1.1f}, -35), 10);
}

Object& AddMark(Object& parent, std::string name, Vec2 spot, float yaw) {
    Object& mark = parent.AddChild(std::move(name));
    mark.SetPosition(InView({spot.x, 0, spot.y}));
    // The half turn makes a yaw of 0 face the camera: 58 + 180 = 238, and the guard's 35 gives
    // 273.
    mark.SetRotation(Euler(0, kViewYaw + 180 + yaw, 0));
    return mark;
}

// Two neighbouring numbers share their looks index: 8 and 9 both give 4, for a man and a woman.
art::GuestModel AddExtra(Object& root, int number) {
    return BuildDressedGuest(root, number % 2 == 0 ? art::Build::Male : art::Build::Female, number / 2, number / 2);
}

}  // namespace scenes
