#pragma once

#include <map>

#include "engine/core/Object.h"
#include "platform/ads/LevelPlaySdk.h"
#include "platform/ads/NetworkScript.h"

namespace platform {

// Serves test ads in LevelPlay's place. This run's is PerRun<LevelPlayStandIn>().
class LevelPlayStandIn : public LevelPlaySdk {
public:
    NetworkScript script;
    // What each impression earns, in US dollars.
    std::optional<double> revenue = 0.01;

    void ValidateIntegration() override { validated = true; }
    void SetMetaData(const std::string& key, const std::string& value) override { metaData[key] = value; }
    void LaunchTestSuite() override;

    void Initialize(const std::string& appKey) override;
    glm::ivec2 AdaptiveBannerSize(int width) const override;
    std::shared_ptr<SdkAd> Load(const LevelPlayRequest& request, LoadCallback done) override;

private:
    std::map<std::string, std::string> metaData;
    bool validated = false;
    Ref<Object> testSuite;
};

}  // namespace platform
