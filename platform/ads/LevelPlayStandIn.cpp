/*
 * Answers for the ad network from a script, whose entries decide whether each start, load and
 * full-screen show succeeds. Load hands back a TestAd, which the script's answer fills before
 * `done` is called. When an ad is paid, that comes back as impression data for the whole network.
 */
#include "platform/ads/LevelPlayStandIn.h"

#include <fmt/core.h>

#include "engine/core/PerRun.h"
#include "engine/ui/Canvas.h"
#include "platform/SystemUi.h"
#include "platform/ads/TestAd.h"
#include "platform/ads/TestAdArt.h"

namespace platform {

LevelPlaySdk& LevelPlaySdk::Current() { return PerRun<LevelPlayStandIn>(); }

void LevelPlayStandIn::LaunchTestSuite() {
    if (testSuite || metaData["is_test_suite"] != "enable") return;
    testSuite = SystemUi::Show(
        {.name = "TestSuite",
         .icon = Icon("flask"),
         .title = "LevelPlay test suite",
         .message = fmt::format("The stand-in network is running, and its integration has {}been validated.",
                                validated ? "" : "not "),
         .choices = {{"Done"}}});
}

void LevelPlayStandIn::Initialize(const std::string& appKey) {
    script.start.Answer([this, hasKey = !appKey.empty()](bool succeeded) {
        if (hasKey && succeeded) return initialized.Raise();
        failedToInitialize.Raise({hasKey ? "The server could not be reached" : "The app key is missing", 508});
    });
}

glm::ivec2 LevelPlayStandIn::AdaptiveBannerSize(int width) const {
    return {width < 0 ? Canvas::Size().x : width, TestAdArt::kBannerSize.y};
}

std::shared_ptr<SdkAd> LevelPlayStandIn::Load(const LevelPlayRequest& request, LoadCallback done) {
    const auto ad = std::make_shared<TestAd>("LevelPlay", request.format, request.anchor, script.show);
    // Reads `revenue` when the ad is paid, not when it is loaded, so a change reaches ads already
    // made.
    ad->paid.Subscribe([this, request] {
        impressionDataReady.Raise({"test-network", request.unitId, std::string(NameOf(request.format)), revenue});
    });
    // The pending answer keeps the ad alive. A destroyed ad's `done` is not called, and a filled
    // one is made ready first, so `done` can show it straight away.
    script.Load(request.format).Answer([ad, done](bool filled) {
        if (ad->IsDestroyed()) return;
        if (!filled) return done(SdkError{"No fill", 509});
        ad->Fill();
        done(std::nullopt);
    });
    return ad;
}

}  // namespace platform
