#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/text/Icon.h"

// The dialogs that a phone draws over an app. Here they stand on the system layer, one at a time in the order asked
// for, and each answer comes at the start of a later frame.
namespace platform {

inline constexpr std::string_view kProductName = "Hotel Tollmere";

struct Alert {
    struct Button {
        std::string label;
        std::function<void()> onPress;
    };

    std::string title;
    std::string message;
    std::optional<Button> confirm;
    Button cancel{"Ok"};
    Icon icon;
};

void ShowAlert(Alert alert);

enum class ShareResult { Unknown, Cancelled, Done };

// Its one destination is the clipboard.
void ShowShareSheet(const std::string& text, const std::string& link, std::function<void(ShareResult)> onClosed);

// As on a phone, the app is not told what the user did.
void RequestReview();

}  // namespace platform
