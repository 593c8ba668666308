/*
 * Passes analytics events on to the services that have started. Named events go through Report,
 * which calls the same AnalyticsService method on GameAnalytics and then on Firebase; impression
 * data goes around it, straight to the services that each method picks. Nothing is queued here, so
 * an event that comes before a service is there does not reach that service.
 */
#include "mediation/Vantorra.h"
#include "mediation/services/VT_Firebase.h"
#include "mediation/services/VT_GameAnalytics.h"
#include "mediation/services/VT_Tenjin.h"
#include "shared/LowerCase.h"

namespace TamselGames::Vantorra {

using Service = AnalyticsService;
using Shared::LowerCase;

// Params is deduced from the method and Args from the values, separately: with one pack for both,
// a parameter of type const std::string& and a std::string value would deduce different types and
// not compile. The body stands here and not in the header, so a call from another source file
// would not link without an explicit instantiation.
template <class... Params, class... Args>
void Vantorra::Report(void (Service::*event)(Params...), const Args&... args) {
    // The Ref is dereferenced first, and the method pointer is then applied to the service. Each
    // service is tested by itself, so a missing one does not keep the event from the other.
    if (_gameAnalytics) (*_gameAnalytics.*event)(args...);
    if (_firebase) (*_firebase.*event)(args...);
}

// An app state spelled "Foreground" is sent as "foreground", so names that differ only in case
// become one event.
void Vantorra::GenericDesignEvent(const std::string& name) { Report(&Service::GenericDesignEvent, LowerCase(name)); }

void Vantorra::GenericProgressionStart(const std::string& name) {
    Report(&Service::GenericProgressionStart, LowerCase(name));
}

void Vantorra::GenericProgressionComplete(const std::string& name) {
    Report(&Service::GenericProgressionComplete, LowerCase(name));
}

void Vantorra::GenericProgressionFail(const std::string& name) {
    Report(&Service::GenericProgressionFail, LowerCase(name));
}

void Vantorra::ProgressionStart(const std::string& name, int index) {
    Report(&Service::ProgressionStart, LowerCase(name), index);
}

void Vantorra::ProgressionComplete(const std::string& name, int index) {
    Report(&Service::ProgressionComplete, LowerCase(name), index);
}

void Vantorra::ProgressionFail(const std::string& name, int index) {
    Report(&Service::ProgressionFail, LowerCase(name), index);
}

void Vantorra::ResourceAddedEvent(const std::string& currency, float amount, const std::string& resourceType,
                                  const std::string& itemId) {
    // These strings are sent as given, unlike event names: "Gems" and "gems" would arrive as two
    // currencies, so callers must keep to one spelling.
    Report(&Service::ResourceAddedEvent, currency, amount, resourceType, itemId);
}

void Vantorra::ResourceSpentEvent(const std::string& currency, float amount, const std::string& resourceType,
                                  const std::string& itemId) {
    Report(&Service::ResourceSpentEvent, currency, amount, resourceType, itemId);
}

// Only the placement is lowered. The event type goes through unchanged, here and in the other ad
// events below, so callers must pass it in lower case themselves.
void Vantorra::AppOpenEvent(const std::string& eventType, const std::string& placement) {
    Report(&Service::AppOpenEvent, eventType, LowerCase(placement));
}

void Vantorra::BannerEvent(const std::string& eventType, const std::string& placement) {
    Report(&Service::BannerEvent, eventType, LowerCase(placement));
}

void Vantorra::MRECEvent(const std::string& eventType, const std::string& placement) {
    Report(&Service::MRECEvent, eventType, LowerCase(placement));
}

void Vantorra::InterstitialEvent(const std::string& eventType, const std::string& placement) {
    Report(&Service::InterstitialEvent, eventType, LowerCase(placement));
}

void Vantorra::RewardedVideoEvent(const std::string& eventType, const std::string& placement) {
    Report(&Service::RewardedVideoEvent, eventType, LowerCase(placement));
}

void Vantorra::TamselAdDisplayed(const std::string& appName) { Report(&Service::TamselAdDisplayed, appName); }

void Vantorra::TamselAdClicked(const std::string& appName) { Report(&Service::TamselAdClicked, appName); }

// Report does not reach Tenjin, so both services are called directly, and GameAnalytics is not
// told.
void Vantorra::LevelPlayImpressionDataEvent(const platform::LevelPlayImpression& impression) {
    if (_firebase) _firebase->LevelPlayImpressionDataEvent(impression);
    if (_tenjin) _tenjin->LevelPlayImpressionDataEvent(impression);
}

// Goes to Tenjin alone, with the ad unit but without the ad's format.
void Vantorra::GoogleMobileAdsImpressionDataEvent(const platform::AdMobPaidValue& value,
                                                  const platform::AdMobResponseInfo& response,
                                                  const std::string& /*adType*/, const std::string& adUnitId) {
    if (_tenjin) _tenjin->GoogleMobileAdsImpressionDataEvent(value, response, adUnitId);
}

void Vantorra::GadsmeImpressionDataEvent(const platform::GadsmeImpression& impression) {
    if (_firebase) _firebase->GadsmeImpressionDataEvent(impression);
}

}  // namespace TamselGames::Vantorra
