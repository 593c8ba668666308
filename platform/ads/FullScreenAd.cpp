/*
 * Gives a full-screen ad its close button and, when there is a reward, a countdown to it. The
 * countdown routine calls reward when the time is up, with the ad still open; Close takes the ad
 * away and then calls close. Closing early destroys the object that the routine runs on, so the
 * reward is not given.
 */
#include "platform/ads/FullScreenAd.h"

#include <fmt/core.h>

#include "engine/animation/Tween.h"
#include "platform/SystemUi.h"
#include "platform/ads/TestProduct.h"

namespace platform {

using namespace SystemUi;

void FullScreenAd::OnCreate() {
    Image& button = Box(Owner(), "CloseAd", Vec2(64), kPaper, Image::kRound);
    button.shadow = {kBlack.WithAlpha(0.25f), {0, -3}, 10};
    RectOf(button).Pin(Anchor::kTopRight, {-28, -24});
    Glyph(button.Owner(), Icon("close"), 38, kInk);
    Button& closeButton = button.Owner().Add<Button>();
    closeButton.onClick.Wire(*this, &FullScreenAd::Close);
    // Escape closes the ad just as a press on the button does.
    closeButton.shortcut = Key::Escape;
    if (reward) StartRoutine(CountDown());
}

Routine FullScreenAd::CountDown() {
    Image& pill = Box(Owner(), "RewardCountdown", {270, 64}, kBlack.WithAlpha(0.35f), Image::kRound);
    RectOf(pill).Pin(Anchor::kTopRight, {-106, -24});
    Image& icon = Glyph(pill.Owner(), Icon("gift"), 34, kTestTagColor);
    RectOf(icon).Pin(Anchor::kLeft, {22, 0});
    Label& caption = Text(pill.Owner(), {}, {190, 40}, {.size = 24, .bold = true, .wrap = false}, kWhite);
    RectOf(caption).Pin(Anchor::kRight, {-20, 0});

    Image& bar = Box(Owner(), "RewardProgress", {0, 10}, kTestTagColor);
    RectOf(bar).Pin(Anchor::kBottomLeft).anchorMax = Anchor::kBottomRight;
    bar.fillAmount = 0;
    // Linear and in real time like the countdown below, so the bar fills up as the last second
    // ends, even in a paused game.
    Tween::Value(bar, 0, 1, kSecondsToReward, [&bar](float done) { bar.fillAmount = done; })
        .SetEase(Ease::Linear)
        .InRealTime();

    // The pieces are this object's children, so they last as long as the routine does.
    for (int left = kSecondsToReward; left > 0; --left) {
        // Counts down to 1 and never shows 0: from 3 it would read 3, 2, 1 and then "Reward
        // earned".
        caption.SetText(fmt::format("Reward in {} s", left));
        co_await RealSeconds(1);
    }
    caption.SetText("Reward earned");
    icon.sprite = {Icon("check"), kWhite};
    pill.color = Rgb(0x1e9e5a);
    reward();
}

void FullScreenAd::Close() {
    // An inactive object has already been closed, so a second press or Escape before it is gone
    // does not call close again.
    if (!Owner().IsActiveSelf()) return;
    Owner().SetActive(false);
    Owner().Destroy();
    close();
}

}  // namespace platform
