#pragma once

#include <functional>
#include <vector>

#include "art/people/Guest.h"

// The living hotel that the menus stand in front of.
namespace scenes {

// A camera that swings slowly round its target and back.
struct Shot {
    Vec3 from, target;
    float fieldOfView, swingDegrees;
};

void BuildHotelView(const Shot& shot);
// The guard, and guests who wait in line.
void BuildCrowd();
// The numbers are places in the lists of the guest's model, and wrap round.
art::GuestModel BuildDressedGuest(Object& root, art::Build build, int hair, int outfit);

// The slow work of these.
std::vector<std::function<void()>> HotelViewPreparations();

}  // namespace scenes
