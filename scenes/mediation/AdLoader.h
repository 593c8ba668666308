#pragma once

namespace scenes {

// The cover that stands under an app-open ad, for both orientations.
void RegisterAdLoaderTemplates();

}  // namespace scenes
