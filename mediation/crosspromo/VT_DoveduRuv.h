#pragma once

#include "engine/core/Component.h"

namespace TamselGames::Vantorra {

// Shows videos of the maker's other games, fetching them one at a time and keeping them from run to run.
class VT_DoveduRuv : public Component {
public:
    // Merges the server's campaigns into the cache and begins to prepare the first video.
    void Initialize();
    bool IsSpotlightReady() const { return _isSpotlightReady; }
    // Moves on to the next campaign and prepares its video, after that much game time.
    Routine RequestAd(float delay);
    void ShowAd();
    void HideAd();

private:
    bool _isSpotlightReady = false;
};

}  // namespace TamselGames::Vantorra
