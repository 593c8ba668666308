#pragma once

#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/io/Json.h"

class Camera;
class Object;

namespace platform {

struct GadsmeImpression {
    std::string gameId, placementId, lineItemType;
    double netRevenue = 0;  // US dollars.

    JSON_MEMBERS(gameId, placementId, lineItemType, netRevenue)
};

// What the mediation needs of the in-world ad service, which fills the scenes' InWorldPlacements.
class GadsmeSdk {
public:
    struct Audience {
        bool gdprApplies = false;
        std::optional<std::string> consentString;
        bool childDirected = false;
    };

    static GadsmeSdk& Current();
    virtual ~GadsmeSdk() = default;

    // Both are on at first: the service then finds the main camera and handles taps without being asked.
    virtual void SetFindsCamera(bool value) = 0;
    virtual void SetHandlesTaps(bool value) = 0;

    virtual void SetAudience(Audience audience) = 0;
    virtual void SetCamera(Ref<Camera> camera) = 0;
    virtual void Start() = 0;

    virtual bool IsPlacement(const Object& interfaceHit) const = 0;
    // Acts on this frame's tap, if it is on a placement.
    virtual void HandleInteractions() = 0;
    virtual void StartAudioAd() = 0;

    Event<const GadsmeImpression&> impressionRecorded;
};

}  // namespace platform
