#pragma once

#include <string>

#include "engine/core/Component.h"
#include "platform/ads/AdMobSdk.h"
#include "platform/ads/LevelPlaySdk.h"

namespace TamselGames::Vantorra {

// Reports the app's opening and its ad revenue to the attribution service.
class VT_Tenjin : public Component {
public:
    void Initialize();

    void LevelPlayImpressionDataEvent(const platform::LevelPlayImpression& impression);
    void GoogleMobileAdsImpressionDataEvent(const platform::AdMobPaidValue& value,
                                            const platform::AdMobResponseInfo& response, const std::string& adUnitId);
    void TrackCustomEvent(const std::string& name);

private:
    void OnCreate() override;

    bool isInitialized = false;
};

}  // namespace TamselGames::Vantorra
