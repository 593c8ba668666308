/*
 * Turns the app's events into calls of the GameAnalytics SDK, and logs the cross-promotion and
 * resource events it sends. Initialize starts the SDK first and then sends the opening events
 * through Send, the same path that other design events take. Cross-promotion views and clicks
 * share one helper and differ only in the action.
 */
#include "mediation/services/VT_GameAnalytics.h"

#include "engine/core/Object.h"
#include "engine/io/Preferences.h"
#include "shared/SharedUtils.h"

namespace TamselGames::Vantorra {
namespace {

using platform::GameAnalyticsSdk;
using Shared::kMediationLog;

void SendCrossPromotion(GameAnalyticsSdk::AdAction action, const std::string& appName) {
    GameAnalyticsSdk::Current().VideoAdEvent(action, "TamselAd", appName);
    kMediationLog.Info("GameAnalytics: DoveduRuv Event -> App Name : {}", appName);
}

}  // namespace

void VT_GameAnalytics::Initialize() {
    kMediationLog.Info("Initializing GameAnalytics");
    GameAnalyticsSdk::Current().Initialize(Object::Create("GameAnalytics"));
    // The presence of the key counts, not its value, so "first_open" goes out once for as long as
    // the preferences are kept, while "app_start" goes out at each call.
    if (!Preferences::HasKey("first_open")) {
        Preferences::SetInt("first_open", 1);
        Send("first_open");
    }
    Send("app_start");
}

void VT_GameAnalytics::ResourceEvent(Flow flow, const Resource& resource) {
    // The names bind by position, so they must follow the order of Resource's fields; a reordering
    // there would mix up what is sent.
    const auto& [currency, amount, type, itemId] = resource;
    GameAnalyticsSdk::Current().ResourceEvent(flow, currency, amount, type, itemId);
    kMediationLog.Info(
        "GameAnalytics: Resource Event -> Currency : {} | Amount : {} | Resource Type : {} | Item Id : {}", currency,
        amount, type, itemId);
}

void VT_GameAnalytics::TamselAdDisplayed(const std::string& appName) {
    SendCrossPromotion(GameAnalyticsSdk::AdAction::Show, appName);
}

void VT_GameAnalytics::TamselAdClicked(const std::string& appName) {
    SendCrossPromotion(GameAnalyticsSdk::AdAction::Clicked, appName);
}

std::string VT_GameAnalytics::DescribeAd(Format format, const std::string& eventType) const {
    // Whatever is neither "show" nor "fail" is described as loaded. An MREC with "fail" gives:
    // FailedShow Event -> Ad Network : "mediation", with the quotes, which the other formats lack.
    const char* action = eventType == "show" ? "Show" : eventType == "fail" ? "FailedShow" : "Loaded";
    return fmt::format("{} Event -> Ad Network : {}", action, format == Format::MREC ? "\"mediation\"" : "mediation");
}

void VT_GameAnalytics::Send(const std::string& name) { GameAnalyticsSdk::Current().DesignEvent(name); }

void VT_GameAnalytics::SendProgression(Stage stage, const std::string& name, int index) {
    // The index is a start's score, and an end's second level.
    if (stage == Stage::Start) {
        GameAnalyticsSdk::Current().ProgressionEvent(stage, {name}, index);
    } else {
        // An end of "Level" with index 7 is sent as the levels "Level" and "7" without a score,
        // where a start sends "Level" with the score 7.
        GameAnalyticsSdk::Current().ProgressionEvent(stage, {name, std::to_string(index)}, std::nullopt);
    }
}

}  // namespace TamselGames::Vantorra
