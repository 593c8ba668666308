/*
 * Records attribution calls in the event journal. Impressions arrive either as JSON passed in by a
 * caller or through a subscription to LevelPlay's own event. Both routes end in RecordImpression
 * under different event names, so they can be told apart in the journal.
 */
#include "engine/core/PerRun.h"
#include "platform/ads/LevelPlaySdk.h"
#include "platform/analytics/EventJournal.h"
#include "platform/analytics/TenjinSdk.h"

namespace platform {
namespace {

// Writes the attribution service's events to the journal.
class TenjinStandIn : public TenjinSdk {
public:
    // The key is a secret, so only its presence is written down.
    void Connect(const std::optional<std::string>& sdkKey, std::optional<AppStore> store) override {
        EventJournal::Record(
            "Tenjin", "connect",
            {{"key", sdkKey ? "given" : "none"}, {"store", std::string(store ? NameOf(*store) : "none")}});
    }

    void SubscribeToLevelPlayImpressions() override {
        // The handler captures nothing and calls a static method, so it does not depend on this
        // object's lifetime.
        LevelPlaySdk::Current().impressionDataReady.Subscribe([](const LevelPlayImpression& impression) {
            RecordImpression("subscribed_impression", Json::Write(impression));
        });
    }

    void SendEvent(const std::string& name) override { EventJournal::Record("Tenjin", name); }
    void LevelPlayImpressionFromJson(const std::string& json) override {
        RecordImpression("levelplay_impression", json);
    }
    void AdMobImpressionFromJson(const std::string& json) override { RecordImpression("admob_impression", json); }

private:
    static void RecordImpression(std::string_view event, const std::string& json) {
        // The JSON goes in as one string value, not as nested fields.
        EventJournal::Record("Tenjin", event, {{"json", json}});
    }
};

}  // namespace

TenjinSdk& TenjinSdk::Current() { return PerRun<TenjinStandIn>(); }

}  // namespace platform
