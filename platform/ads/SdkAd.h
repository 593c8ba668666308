#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace platform {

enum class AdFormat { Banner, MediumRectangle, NativeOverlay, AppOpen, Interstitial, Rewarded, RewardedInterstitial };

enum class ScreenAnchor { TopLeft, Top, TopRight, Center, BottomLeft, Bottom, BottomRight };

struct SdkError {
    std::string message;
    int code = 0;
};

struct NativeStyle {
    std::string templateId;
};

// One ad of either network. Its events arrive at the start of later frames.
class SdkAd {
public:
    virtual ~SdkAd() = default;

    // A full-screen ad can be shown once, and again after a show that the network refused; the others again after each
    // Hide.
    virtual bool CanShow() const = 0;
    virtual void Show() = 0;
    // Shows a native overlay. The size is in density-independent units, 160 to the inch.
    virtual void RenderTemplate(const NativeStyle& style, glm::ivec2 size, ScreenAnchor anchor) = 0;
    virtual void Hide() = 0;
    // Cancels a load and takes a view away. A full-screen ad that is being shown plays out.
    virtual void Destroy() = 0;

    Event<> displayed, paid, clicked, rewarded, closed;
    Event<const SdkError&> failedToShow;
};

}  // namespace platform
