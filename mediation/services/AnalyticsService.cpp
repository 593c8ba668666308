/*
 * Turns the public event calls into the hooks that a concrete service overrides, and writes the
 * log line after the hook has returned. Resource events are the exception: they are packed into
 * one Resource and passed on whole, and nothing is logged here for them.
 */
#include "mediation/services/AnalyticsService.h"

#include "shared/LowerCase.h"
#include "shared/SharedUtils.h"

namespace TamselGames::Vantorra {

using Shared::kMediationLog;

void AnalyticsService::GenericDesignEvent(const std::string& name) {
    Send(name);
    kMediationLog.Info("{}: Design Event -> Event Name : {}", Name(), name);
}

void AnalyticsService::ResourceAddedEvent(const std::string& currency, float amount, const std::string& resourceType,
                                          const std::string& itemId) {
    ResourceEvent(Flow::Source, {currency, amount, resourceType, itemId});
}

void AnalyticsService::ResourceSpentEvent(const std::string& currency, float amount, const std::string& resourceType,
                                          const std::string& itemId) {
    ResourceEvent(Flow::Sink, {currency, amount, resourceType, itemId});
}

void AnalyticsService::GenericProgression(Stage stage, const std::string& name) {
    Send(name);
    kMediationLog.Info("{}: Progression {} Event -> Event Name : {}", Name(), NameOf(stage), name);
}

void AnalyticsService::Progression(Stage stage, const std::string& name, int index) {
    SendProgression(stage, name, index);
    kMediationLog.Info("{}: Progression Event -> Event Name : {} | Value : {}", Name(), name, index);
}

void AnalyticsService::AdEvent(Format format, const std::string& eventType, const std::string& placement) {
    // A banner shown at "home" sends "banner_show" and then "banner_show_home", so shows can be
    // counted in total and by placement. A "click" there sends just "banner_click_home". The
    // comparison is exact, so "Show" would not send the total.
    const std::string name = Shared::LowerCase(NameOf(format)) + "_" + eventType;
    if (eventType == "show") Send(name);
    Send(name + "_" + placement);
    kMediationLog.Info("{}: Ad {} | Ad Type : {} | Ad Placement : {}", Name(), DescribeAd(format, eventType),
                       NameOf(format), placement);
}

}  // namespace TamselGames::Vantorra
