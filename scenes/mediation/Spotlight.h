#pragma once

namespace scenes {

// The cross-promotion's framed video, for both orientations.
void RegisterSpotlightTemplates();

}  // namespace scenes
