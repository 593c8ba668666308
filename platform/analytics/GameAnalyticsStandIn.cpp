/*
 * Turns GameAnalytics calls into named events with a flat list of parameters and passes them to
 * the shared journal under one service name. Enum arguments become their names, so the journal can
 * be read without this code. Current() gives the run's instance.
 */
#include "engine/core/EnumNames.h"
#include "engine/core/Object.h"
#include "engine/core/PerRun.h"
#include "platform/analytics/EventJournal.h"
#include "platform/analytics/GameAnalyticsSdk.h"

namespace platform {
namespace {

// Writes GameAnalytics' events to the journal.
class GameAnalyticsStandIn : public GameAnalyticsSdk {
public:
    void Initialize(Object& holder) override {
        // The interface promises to keep the caller's object for the run, so it has to outlive a
        // change of scene.
        holder.KeepAcrossScenes();
        Record("session_start");
    }

    void DesignEvent(const std::string& name) override { Record(name); }

    void ProgressionEvent(Progression status, const std::vector<std::string>& levels,
                          std::optional<int> score) override {
        std::vector<EventParameter> parameters{{"status", std::string(NameOf(status))}};
        // The list already holds the status, so its size numbers the levels from 1: {"forest",
        // "3"} becomes level1 = forest and level2 = 3. Another parameter added before this loop
        // would shift those numbers.
        for (const std::string& level : levels)
            parameters.push_back({"level" + std::to_string(parameters.size()), level});
        // Tests presence, not value, so a score of 0 is written too.
        if (score) parameters.push_back({"score", std::int64_t{*score}});
        Record("progression", parameters);
    }

    void ResourceEvent(ResourceFlow flow, const std::string& currency, float amount, const std::string& itemType,
                       const std::string& itemId) override {
        Record("resource", {{"flow", std::string(NameOf(flow))},
                            {"currency", currency},
                            {"amount", double{amount}},
                            {"itemType", itemType},
                            {"itemId", itemId}});
    }

    void VideoAdEvent(AdAction action, const std::string& sdkName, const std::string& placement) override {
        Record("video_ad", {{"action", std::string(NameOf(action))}, {"sdk", sdkName}, {"placement", placement}});
    }

private:
    static void Record(std::string_view event, const std::vector<EventParameter>& parameters = {}) {
        EventJournal::Record("GameAnalytics", event, parameters);
    }
};

}  // namespace

GameAnalyticsSdk& GameAnalyticsSdk::Current() { return PerRun<GameAnalyticsStandIn>(); }

}  // namespace platform
