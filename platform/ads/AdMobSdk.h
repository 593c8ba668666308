#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/SdkAd.h"

namespace platform {

enum class AppState { Background, Foreground };

// What an impression earned, and who served it.
struct AdMobPaidValue {
    enum class Precision { Unknown, Estimated, PublisherProvided, Precise };

    std::string currencyCode;
    std::int64_t micros = 0;
    Precision precision = Precision::Unknown;
};

struct AdMobResponseInfo {
    std::string responseId, adapterClassName;
};

struct NativeOptions {
    enum class MediaAspect { Any, Landscape, Portrait, Square };

    MediaAspect mediaAspect = MediaAspect::Any;
    ScreenAnchor adChoicesCorner = ScreenAnchor::TopLeft;
};

struct AdMobRequest {
    AdFormat format = AdFormat::Interstitial;
    std::string unitId;
    std::optional<NativeOptions> nativeOptions;
};

// What the mediation needs of the AdMob network.
class AdMobSdk {
public:
    struct Configuration {
        bool pauseAppInBackground = false;
        bool eventsOnMainThread = false;
        bool childDirected = false;
    };

    // A load can end with neither an ad nor an error.
    using LoadCallback = std::function<void(std::shared_ptr<SdkAd> ad, std::optional<SdkError> error)>;

    static AdMobSdk& Current();
    virtual ~AdMobSdk() = default;

    virtual void Initialize(const Configuration& configuration, std::function<void(bool hasStatus)> done) = 0;
    virtual void Load(const AdMobRequest& request, LoadCallback done) = 0;

    Event<AppState> appStateChanged;
};

}  // namespace platform
