#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/Json.h"

// Local notifications. The permission and the schedule are kept in the data folder, and nothing is ever delivered.
// Every answer comes at the start of a later frame.
namespace platform::Notifications {

enum class Permission { NotDetermined, Denied, Authorized, Provisional };

// Flags of a permission request.
inline constexpr int kBadge = 1, kSound = 2, kAlert = 4, kAppSettings = 32;

struct Notification {
    std::string id;
    std::string title;
    std::string body;
    double intervalSeconds = 0;
    bool repeats = false;

    JSON_MEMBERS(id, title, body, intervalSeconds, repeats)
};

void GetSettings(std::function<void(Permission)> onAnswer);
// The user is asked once; from then on the answer stands. The pre-permission prompt adds the reason for asking.
void RequestPermission(int options, bool prePermissionPrompt, std::function<void(Permission)> onAnswer);

// Replaces the notification of the same id. Without permission it is refused with an error text.
void Schedule(Notification notification, std::function<void(const std::optional<std::string>& error)> onDone);
void CancelAll();
const std::vector<Notification>& Scheduled();

}  // namespace platform::Notifications
