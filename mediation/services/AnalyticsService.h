#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "platform/analytics/GameAnalyticsSdk.h"

namespace TamselGames::Vantorra {

// The events that both analytics services take. Each is sent and then logged.
class AnalyticsService : public Component {
public:
    using Stage = platform::GameAnalyticsSdk::Progression;
    using Flow = platform::GameAnalyticsSdk::ResourceFlow;
    // In lower case these begin the names of the ad events.
    enum class Format { AppOpen, Banner, MREC, Interstitial, RewardedVideo };

    struct Resource {
        std::string currency;
        float amount = 0;
        std::string type, itemId;
    };

    void GenericDesignEvent(const std::string& name);
    void GenericProgression(Stage stage, const std::string& name);
    void Progression(Stage stage, const std::string& name, int index);
    void AdEvent(Format format, const std::string& eventType, const std::string& placement);

    virtual void ResourceEvent(Flow flow, const Resource& resource) = 0;
    virtual void TamselAdDisplayed(const std::string& appName) = 0;
    virtual void TamselAdClicked(const std::string& appName) = 0;

private:
    // These two are for the log.
    virtual std::string_view Name() const = 0;
    virtual std::string DescribeAd(Format format, const std::string& eventType) const = 0;

    virtual void Send(const std::string& name) = 0;
    virtual void SendProgression(Stage stage, const std::string& name, int index) = 0;
};

}  // namespace TamselGames::Vantorra
