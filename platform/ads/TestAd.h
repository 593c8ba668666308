#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Object.h"
#include "platform/Script.h"
#include "platform/ads/SdkAd.h"

namespace platform {

// An ad of either stand-in network, drawn on the system layer under the name "TestAd <format>".
class TestAd : public SdkAd, public std::enable_shared_from_this<TestAd> {
public:
    TestAd(std::string_view networkName, AdFormat adFormat, ScreenAnchor place, Script& showing)
        : network(networkName), format(adFormat), anchor(place), showScript(showing) {}

    // Ends the load with success, unless the ad has been destroyed meanwhile.
    void Fill();
    bool IsDestroyed() const { return stage == Stage::Destroyed; }

    bool CanShow() const override { return stage == Stage::Ready; }
    void Show() override;
    void RenderTemplate(const NativeStyle& style, glm::ivec2 size, ScreenAnchor place) override;
    void Hide() override;
    void Destroy() override;

private:
    // Presenting: asked to show, and waiting for the network's answer.
    enum class Stage { Loading, Ready, Presenting, Spent, Destroyed };

    void ShowView(Vec2 size);
    void ShowFullScreen();
    void Draw(Object& frame, Vec2 size);
    void ReportImpression();
    // Gives a call that raises the event at the start of the next frame.
    std::function<void()> Later(Event<> SdkAd::*event);

    std::string_view network;
    AdFormat format;
    ScreenAnchor anchor;
    Script& showScript;
    Stage stage = Stage::Loading;
    Ref<Object> view;
    bool hasPaid = false;
};

}  // namespace platform
