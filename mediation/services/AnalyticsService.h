/*
 * Declares the common front of the analytics services: callers use the public methods, and a
 * service supplies the private virtual hooks beneath them. The short inline methods fix a stage or
 * a format and pass the rest to one shared method for each family. That method builds the event
 * name, calls the hook and logs, so a service decides how an event is sent but not when it is
 * logged.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "platform/analytics/GameAnalyticsSdk.h"

namespace TamselGames::Vantorra {

// The events that both analytics services take. Each is sent and then logged.
class AnalyticsService : public Component {
public:
    void GenericDesignEvent(const std::string& name);

    // These three go through Send, with the name alone; the ones with an index go through
    // SendProgression, which is also given the stage.
    void GenericProgressionStart(const std::string& name) { GenericProgression(Stage::Start, name); }
    void GenericProgressionComplete(const std::string& name) { GenericProgression(Stage::Complete, name); }
    void GenericProgressionFail(const std::string& name) { GenericProgression(Stage::Fail, name); }

    void ProgressionStart(const std::string& name, int index) { Progression(Stage::Start, name, index); }
    void ProgressionComplete(const std::string& name, int index) { Progression(Stage::Complete, name, index); }
    void ProgressionFail(const std::string& name, int index) { Progression(Stage::Fail, name, index); }

    void ResourceAddedEvent(const std::string& currency, float amount, const std::string& resourceType,
                            const std::string& itemId);
    void ResourceSpentEvent(const std::string& currency, float amount, const std::string& resourceType,
                            const std::string& itemId);

    void AppOpenEvent(const std::string& type, const std::string& at) { AdEvent(Format::AppOpen, type, at); }
    void BannerEvent(const std::string& type, const std::string& at) { AdEvent(Format::Banner, type, at); }
    void MRECEvent(const std::string& type, const std::string& at) { AdEvent(Format::MREC, type, at); }
    void InterstitialEvent(const std::string& type, const std::string& at) { AdEvent(Format::Interstitial, type, at); }
    void RewardedVideoEvent(const std::string& type, const std::string& at) {
        AdEvent(Format::RewardedVideo, type, at);
    }

    // Each service implements these two whole, its log line included, as there is no shared step
    // in front of them.
    virtual void TamselAdDisplayed(const std::string& appName) = 0;
    virtual void TamselAdClicked(const std::string& appName) = 0;

protected:
    using Stage = platform::GameAnalyticsSdk::Progression;
    using Flow = platform::GameAnalyticsSdk::ResourceFlow;
    // In lower case these begin the names of the ad events.
    enum class Format { AppOpen, Banner, MREC, Interstitial, RewardedVideo };

    // ResourceAddedEvent and ResourceSpentEvent fill this by position. Type and itemId are both
    // strings, so swapping them here would still compile and would exchange their values.
    struct Resource {
        std::string currency;
        float amount = 0;
        std::string type, itemId;
    };

private:
    void GenericProgression(Stage stage, const std::string& name);
    void Progression(Stage stage, const std::string& name, int index);
    void AdEvent(Format format, const std::string& eventType, const std::string& placement);

    // These two are for the log.
    virtual std::string_view Name() const = 0;
    // Receives the event type as the caller gave it, for example "show", without the format in
    // front.
    virtual std::string DescribeAd(Format format, const std::string& eventType) const = 0;

    // One call of AdEvent can reach this twice, so an override must not take a call for a whole ad
    // event.
    virtual void Send(const std::string& name) = 0;
    virtual void SendProgression(Stage stage, const std::string& name, int index) = 0;
    // This one also logs, as the services' lines have nothing in common.
    virtual void ResourceEvent(Flow flow, const Resource& resource) = 0;
};

}  // namespace TamselGames::Vantorra
