#pragma once

#include "scenes/kit/ModeScene.h"

namespace scenes {

// Puts the overlay that explains the HUD under a level's object. It begins when the brief is closed, and its end
// completes the level's first objective; the action buttons wait until then.
void AddTutorial(const ModeScene& scene, LevelData& level);

}  // namespace scenes
