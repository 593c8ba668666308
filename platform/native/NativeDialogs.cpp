/*
 * Builds an alert, a share sheet and a review prompt as dialogs of SystemUi. The caller's
 * callbacks travel inside the choices, so an answer reaches the caller when its choice is pressed.
 * The review prompt has no callbacks, and its stars only change colour.
 */
#include "platform/native/NativeDialogs.h"

#include <fmt/core.h>

#include "engine/host/Host.h"
#include "platform/SystemUi.h"

namespace platform {
namespace {

constexpr int kStars = 5;
constexpr Color kLitStar = Rgb(0xffb400), kUnlitStar = Rgb(0xd5dae4);

// Lights the first `count` stars and greys the rest, so a lower rating after a higher one puts
// stars out: with 2, the third child meets a count of 0.
void LightStars(const Object& row, int count) {
    for (const Object* star : row.Children()) star->Get<Image>()->sprite.color = count-- > 0 ? kLitStar : kUnlitStar;
}

// Expects the choices to be the card's last child. The stars' line is added after them, so the
// choices are then parented again to come last.
void AddStars(Object& card) {
    Object& choices = *card.Children().back();
    Object& row = SystemUi::Line(card, Layout::Kind::Row, {0, 64}, 12).Owner();
    for (int count = 1; count <= kStars; ++count) {
        Image& star = SystemUi::Glyph(row, Icon("star"), 64, kUnlitStar);
        star.raycastTarget = true;
        star.Owner().Add<Button>().onClick.Wire([row = Ref(row), count] { LightStars(*row, count); });
    }
    choices.SetParent(card);
}

}  // namespace

void ShowAlert(Alert alert) {
    SystemUi::Dialog dialog{.name = "Alert", .icon = alert.icon, .title = alert.title, .message = alert.message};
    dialog.choices.push_back({alert.cancel.label, alert.cancel.onPress});
    if (alert.confirm) dialog.choices.push_back({alert.confirm->label, alert.confirm->onPress});
    SystemUi::Show(dialog);
}

void ShowShareSheet(const std::string& text, const std::string& link, std::function<void(ShareResult)> onClosed) {
    const std::string shared = link.empty() ? text : text + "\n" + link;
    const auto copy = [shared, onClosed] {
        Host::Current().SetClipboard(shared);
        onClosed(ShareResult::Done);
    };
    SystemUi::Show(
        {.name = "ShareSheet",
         .icon = Icon("share-variant"),
         .title = "Share",
         .message = text,
         .choices = {{"Cancel", [onClosed] { onClosed(ShareResult::Cancelled); }}, {"Copy with link", copy}}});
}

void RequestReview() {
    AddStars(SystemUi::Show({.name = "ReviewPrompt",
                             .title = fmt::format("Enjoying {}?", kProductName),
                             .message = "Tap a star to rate it.\nThis is a test prompt: nothing leaves this device.",
                             .choices = {{"Not now"}, {"Submit"}}}));
}

}  // namespace platform
