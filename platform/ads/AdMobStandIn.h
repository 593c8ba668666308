#pragma once

#include "platform/ads/AdMobSdk.h"
#include "platform/ads/NetworkScript.h"

namespace platform {

// Serves test ads in AdMob's place. This run's is PerRun<AdMobStandIn>().
class AdMobStandIn : public AdMobSdk {
public:
    NetworkScript script;
    // Off, a failed load reports neither an ad nor an error.
    bool explainsFailures = true;
    // As last given.
    Configuration configuration;

    AdMobStandIn();

    void Initialize(const Configuration& newConfiguration, std::function<void(bool hasStatus)> done) override;
    void Load(const AdMobRequest& request, LoadCallback done) override;
};

}  // namespace platform
