#pragma once

#include "game/guests/RandomizeHandler.h"
#include "scenes/gameplay/Stage.h"

namespace scenes {

// The template of a guest of the line, with all that the tools need of one.
Object& GuestTemplate(const Stage& stage, Gender gender, std::string age);

// The desk's controller for any guest.
AnimatorControllerPtr ControllerAtDesk();

}  // namespace scenes
