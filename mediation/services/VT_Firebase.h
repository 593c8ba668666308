#pragma once

#include "mediation/services/AnalyticsService.h"
#include "platform/ads/GadsmeSdk.h"
#include "platform/ads/LevelPlaySdk.h"

namespace TamselGames::Vantorra {

// Reports events and ad revenue to Firebase, and fetches the remote tuning from it when the settings say so.
class VT_Firebase : public AnalyticsService {
public:
    void Initialize();
    // Events are sent even before this holds.
    bool IsInitialized() const { return isInitialized; }

    void TamselAdDisplayed(const std::string& appName) override;
    void TamselAdClicked(const std::string& appName) override;
    void LevelPlayImpressionDataEvent(const platform::LevelPlayImpression& impression);
    void GadsmeImpressionDataEvent(const platform::GadsmeImpression& impression);

private:
    std::string_view Name() const override { return "Firebase"; }
    std::string DescribeAd(Format format, const std::string& eventType) const override;
    void Send(const std::string& name) override;
    void SendProgression(Stage stage, const std::string& name, int index) override;
    void ResourceEvent(Flow flow, const Resource& resource) override;

    bool isInitialized = false;
};

}  // namespace TamselGames::Vantorra
