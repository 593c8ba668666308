#pragma once

namespace scenes {

// The two templates of which FadeSystem copies one, by the game's orientation.
void RegisterFaders();

}  // namespace scenes
