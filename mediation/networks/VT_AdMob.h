#pragma once

#include <cstdint>
#include <optional>

#include "mediation/networks/SdkAdapter.h"
#include "mediation/services/NetworkIds.h"
#include "platform/ads/AdMobSdk.h"

namespace TamselGames::Vantorra {

// The adapter of AdMob, which serves the full-screen formats and the native overlay.
class VT_AdMob : public SdkAdapter {
public:
    // Milliseconds on the device's clock.
    static constexpr std::int64_t APPOPEN_TIMEOUT = 4 * 60 * 60 * 1000;

    platform::NativeOptions nativeOptions{.adChoicesCorner = platform::ScreenAnchor::TopRight};
    platform::NativeStyle nativeStyle{.templateId = "medium"};

    VT_AdMob();

    std::span<const AdType> SupportedAdTypes() const override;
    bool IsAdAvailable(AdType adType) const override;
    AdState GetAdState(AdType adType) const override;
    void SetAdState(AdType adType, AdState state) override;
    // Neither reports anything. A hidden overlay cannot be shown again until it has been reloaded.
    void HideAd(AdType adType, AdInteractionCallback callbacks) override;
    void DestroyAd(AdType adType, AdInteractionCallback callbacks) override;

private:
    void StartSdk(int priority, CompletionCallback onComplete) override;
    void Load(AdType adType, AdLoadCallback callbacks) override;
    void Show(AdType adType, platform::SdkAd& ad, const AdInteractionCallback& callbacks) override;
    std::string GetAdUnitId(AdType adType) const override;
    bool RefusesEmptyUnitId() const override { return false; }

    platform::AdMobRequest CreateAdRequest(AdType adType) const;
    void LogUnsupported(std::string_view operation, AdType adType) const;

    std::optional<AdMobIDs> adMobIDs;
    std::int64_t appOpenExpireTime = 0;
};

}  // namespace TamselGames::Vantorra
