#pragma once

namespace scenes {

// The scene "GamePlay": a shift at the hotel's entrance.
void RegisterGamePlay();

}  // namespace scenes
