#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/io/Json.h"
#include "platform/ads/SdkAd.h"

namespace platform {

struct LevelPlayImpression {
    std::string adNetwork, instanceName, adUnit;
    std::optional<double> revenue;  // US dollars.

    JSON_MEMBERS(adNetwork, instanceName, adUnit, revenue)
};

struct LevelPlayRequest {
    AdFormat format = AdFormat::Interstitial;
    std::string unitId;
    // Of a banner or a medium rectangle, which has its standard size, keeps to the safe area and loads hidden.
    ScreenAnchor anchor = ScreenAnchor::Top;
};

// What the mediation needs of the LevelPlay network.
class LevelPlaySdk {
public:
    using LoadCallback = std::function<void(std::optional<SdkError> error)>;

    static LevelPlaySdk& Current();
    virtual ~LevelPlaySdk() = default;

    virtual void ValidateIntegration() = 0;
    virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
    virtual void LaunchTestSuite() = 0;

    // Ends in `initialized` or `failedToInitialize`, which are shared by everyone who is starting the network.
    virtual void Initialize(const std::string& appKey) = 0;
    // The size that an adaptive banner would have. A width of -1 stands for the screen's.
    virtual glm::ivec2 AdaptiveBannerSize(int width) const = 0;
    // Makes an ad and begins its load.
    virtual std::shared_ptr<SdkAd> Load(const LevelPlayRequest& request, LoadCallback done) = 0;

    Event<> initialized;
    Event<const SdkError&> failedToInitialize;
    Event<const LevelPlayImpression&> impressionDataReady;
};

}  // namespace platform
