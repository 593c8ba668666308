/*
 * Answers the AdMob interface with test ads, in step with its NetworkScript. Each start or load
 * takes its outcome and delay from a script, and changes of the app between background and
 * foreground are passed on as AppState.
 */
#include "platform/ads/AdMobStandIn.h"

#include "engine/core/Application.h"
#include "engine/core/PerRun.h"
#include "platform/ads/TestAd.h"

namespace platform {

AdMobSdk& AdMobSdk::Current() { return PerRun<AdMobStandIn>(); }

AdMobStandIn::AdMobStandIn() {
    Application::BackgroundChanged().Subscribe([this](bool inBackground) {
        appStateChanged.Raise(inBackground ? AppState::Background : AppState::Foreground);
    });
}

void AdMobStandIn::Initialize(const Configuration& newConfiguration, std::function<void(bool)> done) {
    configuration = newConfiguration;
    script.start.Answer(std::move(done));
}

void AdMobStandIn::Load(const AdMobRequest& request, LoadCallback done) {
    script.Load(request.format).Answer([this, request, done](bool filled) {
        // Checked before the outcome, so a missing id fails even a load that the script lets
        // succeed, and reports its error whatever explainsFailures says.
        if (request.unitId.empty()) return done(nullptr, SdkError{"The ad unit id is missing.", 1});
        if (!filled) return done(nullptr, explainsFailures ? std::optional(SdkError{"No fill.", 3}) : std::nullopt);
        const auto ad = std::make_shared<TestAd>("AdMob", request.format, ScreenAnchor::Center, script.show);
        ad->Fill();
        done(ad, std::nullopt);
    });
}

}  // namespace platform
