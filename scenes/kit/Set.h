#pragma once

#include "art/people/Guest.h"

namespace scenes {

// Builds the hotel, the street, a few onlookers and a camera that looks at the entrance.
void BuildSet();

// A child that stands on the pavement in that camera's view: so many metres to the right of the middle, and so many
// beyond it. Unturned, it faces the camera.
Object& AddMark(Object& parent, std::string name, Vec2 spot, float yaw = 0);

// Each number gives another guest: women for the odd ones.
art::GuestModel AddExtra(Object& root, int number);

}  // namespace scenes
