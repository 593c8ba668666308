#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "platform/Script.h"
#include "platform/ads/GadsmeSdk.h"

namespace platform {

// Fills the InWorldPlacements with test ads and counts what they earn. This run's is PerRun<GadsmeStandIn>().
class GadsmeStandIn : public GadsmeSdk {
public:
    // A placement whose request fails keeps the scene's own picture.
    Script fill;
    // As last given.
    Audience audience;

    void SetFindsCamera(bool value) override { findsCamera = value; }
    void SetHandlesTaps(bool value) override { handlesTaps = value; }
    void SetAudience(Audience value) override { audience = std::move(value); }
    void SetCamera(Ref<Camera> value) override { camera = value; }
    void Start() override { started = true; }
    bool IsPlacement(const Object& interfaceHit) const override;
    void HandleInteractions() override;
    // The stand-in's audio ad is silent: it is only counted.
    void StartAudioAd() override;

    // For the placements. There is no viewer until the service has started.
    Ref<Camera> Viewer() const;
    // Each placement is offered a forwarded tap once, in the frame after it.
    std::optional<Vec2> Tap() const;
    void CountImpression(const std::string& placementId, const std::string& lineItemType);
    void CountClick(const std::string& placementId);

private:
    Ref<Camera> camera;
    bool findsCamera = true, handlesTaps = true, started = false;
    std::optional<Vec2> forwardedTap;
    std::uint64_t forwardedInFrame = 0;
};

}  // namespace platform
