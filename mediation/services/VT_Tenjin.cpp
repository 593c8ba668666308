/*
 * Connects to Tenjin and passes ad revenue and custom events on to it. A return to the foreground
 * starts the connection unless an earlier call to Initialize has done so. Revenue travels as JSON:
 * a LevelPlay impression is written as it stands, while an AdMob one is first gathered from three
 * sources into AdMobImpression.
 */
#include "mediation/services/VT_Tenjin.h"

#include "engine/core/Application.h"
#include "mediation/Spelling.h"
#include "mediation/services/VTSettings.h"
#include "platform/analytics/TenjinSdk.h"

namespace TamselGames::Vantorra {
namespace {

using namespace Shared;
using platform::TenjinSdk;

// GoogleMobileAdsImpressionDataEvent fills this by position, so the order of the fields matters:
// two swapped strings would still compile and be sent under each other's names.
struct AdMobImpression {
    std::string currency_code, ad_unit_id, response_id, precision_type, mediation_adapter_class_name;
    std::int64_t value_micros = 0;

    JSON_MEMBERS(currency_code, ad_unit_id, response_id, precision_type, mediation_adapter_class_name, value_micros)
};

// On a platform other than these two, the connection is made without naming a store.
std::optional<TenjinSdk::AppStore> AppStore() {
    switch (VTSettings::Platform()) {
        case Platforms::Google: return TenjinSdk::AppStore::GooglePlay;
        case Platforms::Amazon: return TenjinSdk::AppStore::Amazon;
        default: return std::nullopt;
    }
}

}  // namespace

void VT_Tenjin::OnCreate() {
    Application::BackgroundChanged().Subscribe(*this, [this](bool inBackground) {
        // Runs at each return from the background, and the guard in Initialize makes the later
        // ones do nothing. Going into the background starts nothing.
        if (!inBackground) Initialize();
    });
}

void VT_Tenjin::Initialize() {
    if (isInitialized) return;
    TenjinSdk& sdk = TenjinSdk::Current();
    sdk.Connect(VTSettings::GetTenjinSDKKey(), AppStore());
    // The service thus hears of each LevelPlay impression twice: by this subscription, and from the facade.
    sdk.SubscribeToLevelPlayImpressions();
    isInitialized = true;
    sdk.SendEvent("tenjin_app_open");
}

void VT_Tenjin::LevelPlayImpressionDataEvent(const platform::LevelPlayImpression& impression) {
    const std::string json = Json::Write(impression);
    TenjinSdk::Current().LevelPlayImpressionFromJson(json);
    kMediationLog.Info("Tenjin: Sent ad revenue event - {}", json);
}

void VT_Tenjin::GoogleMobileAdsImpressionDataEvent(const platform::AdMobPaidValue& value,
                                                   const platform::AdMobResponseInfo& response,
                                                   const std::string& adUnitId) {
    // The amount stays in whole millionths of the currency, so 2500 stands for 0.0025, and no
    // rounding takes place on the way.
    const AdMobImpression impression{value.currencyCode,        adUnitId,
                                     response.responseId,       Spelled(value.precision),
                                     response.adapterClassName, value.micros};
    TenjinSdk::Current().AdMobImpressionFromJson(Json::Write(impression));
}

void VT_Tenjin::TrackCustomEvent(const std::string& name) {
    TenjinSdk::Current().SendEvent(name);
    kMediationLog.Info("Tenjin: Sent custom [{}]", name);
}

}  // namespace TamselGames::Vantorra
