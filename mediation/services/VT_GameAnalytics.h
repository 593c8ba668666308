/*
 * The GameAnalytics end of the shared analytics interface. Starting it and reporting
 * cross-promotion are open to callers, while the other overrides are private here and so are
 * reached through AnalyticsService, not through this type.
 */
#pragma once

#include "mediation/services/AnalyticsService.h"

namespace TamselGames::Vantorra {

// Reports design, progression, resource and ad events to GameAnalytics.
class VT_GameAnalytics : public AnalyticsService {
public:
    void Initialize();

    void TamselAdDisplayed(const std::string& appName) override;
    void TamselAdClicked(const std::string& appName) override;

private:
    std::string_view Name() const override { return "GameAnalytics"; }
    std::string DescribeAd(Format format, const std::string& eventType) const override;
    void Send(const std::string& name) override;
    void SendProgression(Stage stage, const std::string& name, int index) override;
    void ResourceEvent(Flow flow, const Resource& resource) override;
};

}  // namespace TamselGames::Vantorra
