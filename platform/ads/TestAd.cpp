/*
 * Carries a test ad from load to close. Fill makes it ready; from there, views are built, shown
 * and hidden as often as asked, while a full-screen ad goes through the show script and is used up
 * by an attempt. Drawing is left to TestAdArt, closing and rewards to FullScreenAd, and their
 * callbacks come back as the ad's events a frame later. The ad must be owned by a shared_ptr,
 * since what it posts holds on to it.
 */
#include "platform/ads/TestAd.h"

#include <fmt/core.h>

#include "engine/core/EnumNames.h"
#include "engine/host/Host.h"
#include "engine/ui/Canvas.h"
#include "platform/SystemUi.h"
#include "platform/ads/FullScreenAd.h"
#include "platform/ads/TestAdArt.h"

namespace platform {
namespace {

// In the order of ScreenAnchor.
constexpr Vec2 kAnchors[] = {Anchor::kTopLeft,    Anchor::kTop,    Anchor::kTopRight,   Anchor::kCenter,
                             Anchor::kBottomLeft, Anchor::kBottom, Anchor::kBottomRight};

// From the edge of the screen.
float MarginOf(AdFormat format) {
    return format == AdFormat::MediumRectangle ? 16 : format == AdFormat::Banner ? 4 : 0;
}

Object& AdScreen(AdFormat format, SystemUi::Level level) {
    return SystemUi::Screen(fmt::format("TestAd {}", NameOf(format)), level);
}

}  // namespace

void TestAd::Fill() {
    if (stage == Stage::Loading) stage = Stage::Ready;
}

void TestAd::Show() {
    if (format == AdFormat::Banner) return ShowView(TestAdArt::kBannerSize);
    if (format == AdFormat::MediumRectangle) return ShowView(TestAdArt::kRectangleSize);

    const bool wasReady = CanShow();
    if (wasReady) stage = Stage::Presenting;
    // One full-screen ad at a time, whoever serves it: one that covers the screen as the show is asked for, or as it
    // would come on, refuses it. Two asked for in one frame would otherwise both come, one over the other.
    const bool wasCovered = FullScreenAd::IsShowing();
    // A show asked for when not ready fails without touching the stage, so a second Show while the
    // first awaits its answer does not disturb it. If Destroy comes during the wait, the stage
    // stays Destroyed but the show still goes on.
    showScript.Answer([self = shared_from_this(), wasReady, wasCovered](bool succeeded) {
        if (!wasReady) return self->failedToShow.Raise({"The ad is not ready.", 1});
        const bool isCovered = wasCovered || FullScreenAd::IsShowing();
        // A refused ad is still good, once the screen is free. One that was tried is spent, whatever came of it.
        if (self->stage == Stage::Presenting) self->stage = isCovered ? Stage::Ready : Stage::Spent;
        if (isCovered) return self->failedToShow.Raise({"Another full-screen ad covers the screen.", 2});
        if (!succeeded) return self->failedToShow.Raise({"The ad could not be presented.", 1});
        self->ShowFullScreen();
    });
}

void TestAd::RenderTemplate(const NativeStyle&, glm::ivec2 size, ScreenAnchor place) {
    anchor = place;
    const float density = Host::Current().PixelsPerInch();
    // At 320 pixels to the inch a unit is 2 pixels, so a width of 300 is 600 pixels, which is then
    // converted to canvas units. With no known density, a unit counts as one pixel.
    const float pixelsPerUnit = density > 0 ? density / 160 : 1;
    ShowView(Vec2(size) * pixelsPerUnit / Canvas::PixelsPerUnit());
}

void TestAd::Hide() {
    if (view) view->SetActive(false);
}

void TestAd::Destroy() {
    // A late Fill finds the stage changed and cannot revive the ad. `view` is set only by
    // ShowView, so a full-screen ad on the screen is left alone.
    stage = Stage::Destroyed;
    Hide();
    if (view) view->Destroy();
}

void TestAd::ShowView(Vec2 size) {
    if (!CanShow()) return;
    if (!view) {
        // Built at the first show and then reused: hiding only deactivates it, so the product,
        // size and place stay the same.
        view = AdScreen(format, SystemUi::Level::AdView);
        const Vec2 corner = kAnchors[static_cast<std::size_t>(anchor)];
        Object& frame = view->AddChild("AdFrame");
        frame.Add<RectTransform>().Resize(size).Pin(corner, (Anchor::kCenter - corner) * 2.f * MarginOf(format));
        Draw(frame, size);
    }
    view->SetActive(true);
    // A view hidden again before the post runs reports no impression.
    Application::Post([self = shared_from_this()] {
        if (self->view && self->view->IsActive()) self->ReportImpression();
    });
}

void TestAd::ShowFullScreen() {
    const bool pays = format == AdFormat::Rewarded || format == AdFormat::RewardedInterstitial;
    Object& screen = AdScreen(format, SystemUi::Level::FullScreenAd);
    Draw(screen, Canvas::Size());
    screen.Add<FullScreenAd>(pays ? Later(&SdkAd::rewarded) : nullptr, Later(&SdkAd::closed));
    ReportImpression();
}

void TestAd::Draw(Object& frame, Vec2 size) {
    const std::string source = fmt::format("{} · {}", network, NameOf(format));
    const TestAdArt::Creative creative{TestProduct::Next(), source, Later(&SdkAd::clicked)};
    switch (format) {
        case AdFormat::Banner: return TestAdArt::Banner(frame, creative);
        case AdFormat::MediumRectangle: return TestAdArt::Rectangle(frame, creative);
        case AdFormat::NativeOverlay: return TestAdArt::NativeOverlay(frame, creative, size);
        default: return TestAdArt::FullScreen(frame, creative);
    }
}

void TestAd::ReportImpression() {
    displayed.Raise();
    // Each reported showing raises `displayed`, but the ad is paid for once.
    if (!std::exchange(hasPaid, true)) paid.Raise();
}

std::function<void()> TestAd::Later(Event<> SdkAd::*event) {
    return [self = shared_from_this(), event] { Application::Post([self, event] { (*self.*event).Raise(); }); };
}

}  // namespace platform
