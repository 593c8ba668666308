/*
 * Interface to the attribution service, reached through Current(), which takes a connection, named
 * events and ad impressions as JSON.
 */
#pragma once

#include <optional>
#include <string>

namespace platform {

// What the mediation needs of the attribution service.
class TenjinSdk {
public:
    enum class AppStore { GooglePlay, Amazon };

    static TenjinSdk& Current();
    virtual ~TenjinSdk() = default;

    virtual void Connect(const std::optional<std::string>& sdkKey, std::optional<AppStore> store) = 0;
    virtual void SubscribeToLevelPlayImpressions() = 0;

    virtual void SendEvent(const std::string& name) = 0;
    virtual void LevelPlayImpressionFromJson(const std::string& json) = 0;
    virtual void AdMobImpressionFromJson(const std::string& json) = 0;
};

}  // namespace platform
