/*
 * Plays the in-world ad service for one run. Placements ask it for a viewer and a tap as they
 * update, then report their impressions and clicks back. Until Start there is no viewer, so they
 * request nothing, and audio ads go uncounted. Taps reach placements straight from the input or,
 * after SetHandlesTaps(false), through HandleInteractions.
 */
#include "platform/ads/GadsmeStandIn.h"

#include "engine/core/Application.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "platform/ads/InWorldPlacement.h"
#include "platform/analytics/EventJournal.h"

namespace platform {
namespace {

constexpr double kDollarsPerImpression = 0.002;

}  // namespace

GadsmeSdk& GadsmeSdk::Current() { return PerRun<GadsmeStandIn>(); }

bool GadsmeStandIn::IsPlacement(const Object& interfaceHit) const {
    return static_cast<bool>(interfaceHit.GetInParents<InWorldPlacement>());
}

void GadsmeStandIn::HandleInteractions() {
    if (const std::optional<Vec2> press = Input::PrimaryPress()) {
        forwardedTap = press;
        forwardedInFrame = Time::FrameCount();
    }
}

void GadsmeStandIn::StartAudioAd() {
    if (started) CountImpression("audio", "audio");
}

Ref<Camera> GadsmeStandIn::Viewer() const {
    if (!started) return nullptr;
    return !camera && findsCamera ? Camera::Main() : camera;
}

std::optional<Vec2> GadsmeStandIn::Tap() const {
    if (handlesTaps) return Input::PrimaryPress();
    // A tap forwarded in frame 10 is offered throughout frame 11 and no longer, so it does not
    // matter whether a placement updates before or after the forwarding.
    return Time::FrameCount() == forwardedInFrame + 1 ? forwardedTap : std::nullopt;
}

void GadsmeStandIn::CountImpression(const std::string& placementId, const std::string& lineItemType) {
    const GadsmeImpression impression{"test-game", placementId, lineItemType, kDollarsPerImpression};
    Application::Post([this, impression] { impressionRecorded.Raise(impression); });
}

void GadsmeStandIn::CountClick(const std::string& placementId) {
    EventJournal::Record("Gadsme", "placement_click", {{"placement", placementId}});
}

}  // namespace platform
