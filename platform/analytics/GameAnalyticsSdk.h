/*
 * Interface between the mediation and GameAnalytics, with plain data for the settings and a pure
 * virtual call for each kind of event. Callers reach the implementation through Current() and see
 * only this base.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

class Object;

namespace platform {

// What the mediation needs of GameAnalytics.
class GameAnalyticsSdk {
public:
    enum class Progression { Start, Complete, Fail };
    enum class ResourceFlow { Source, Sink };
    enum class AdAction { Show, Clicked };
    enum class System { Android, Ios };

    struct Settings {
        struct Entry {
            System system = System::Android;
            std::string gameKey, secretKey;
        };

        bool basicInspector = false;
        bool useAppBuildNumber = false;
        std::vector<Entry> platforms;
    };

    static GameAnalyticsSdk& Current();
    virtual ~GameAnalyticsSdk() = default;

    // The service keeps `holder` for the run, with whatever components it needs on it.
    virtual void Initialize(Object& holder) = 0;

    virtual void DesignEvent(const std::string& name) = 0;
    virtual void ProgressionEvent(Progression status, const std::vector<std::string>& levels,
                                  std::optional<int> score) = 0;
    virtual void ResourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                               const std::string& itemType, const std::string& itemId) = 0;
    virtual void VideoAdEvent(AdAction action, const std::string& sdkName, const std::string& placement) = 0;

    Settings settings;
};

}  // namespace platform
