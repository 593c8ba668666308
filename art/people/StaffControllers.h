#pragma once

#include "engine/animation/AnimatorController.h"

namespace art {

AnimatorControllerPtr GuardController();
// Chest out and fists on hips, with a salute now and then.
AnimatorControllerPtr OfficerController();

}  // namespace art
