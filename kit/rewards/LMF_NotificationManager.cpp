/*
 * Asks for permission at startup and schedules the general reminder from a random message; the
 * daily rewards can later put their own in its place. Requests are answered through callbacks,
 * which check their Ref before they use the manager, as it may be gone by then.
 */
#include "kit/rewards/LMF_NotificationManager.h"

#include "engine/core/Random.h"
#include "platform/native/NativeDialogs.h"
#include "shared/SharedUtils.h"

using namespace platform::Notifications;
using TamselGames::Shared::SharedUtils::ShowMessage_LMF;

namespace {

constexpr double kSecondsPerHour = 3600;

void OnNotificationScheduled(const std::optional<std::string>& error) {
    ShowMessage_LMF(error ? "Request to schedule notification failed with error. Error: " + *error
                          : "Request to schedule notification finished successfully.");
}

// All reminders share one identifier, so each replaces the one before.
void ScheduleRepeating(double intervalSeconds, std::string_view title, const std::string& body) {
    Schedule({"notification-default", std::string(title), body, intervalSeconds, true}, OnNotificationScheduled);
}

}  // namespace

void LMF_NotificationManager::InitNotificationManager() {
    // Also drops the daily reward's reminder from an earlier run.
    CancelAll();
    GetSettings([self = Ref(*this)](Permission status) {
        if (!self) return;
        if (status == Permission::NotDetermined) self->RequestNotificationPermission();
        // Runs without waiting for the player's answer. If permission is then granted,
        // OnPermissionStatusChange schedules again, and the shared identifier lets that reminder
        // replace this one.
        self->CreateAndScheduleNotification(self->TimeValue * kSecondsPerHour);
    });
}

void LMF_NotificationManager::RequestNotificationPermission() {
    RequestPermission(kBadge | kSound | kAlert | kAppSettings, true, [self = Ref(*this)](Permission status) {
        ShowMessage_LMF("Request for access finished.");
        ShowMessage_LMF(fmt::format("Notification access status: {}", NameOf(status)));
        if (self) self->OnPermissionStatusChange(status);
    });
}

void LMF_NotificationManager::OnPermissionStatusChange(Permission status) {
    if (status == Permission::Authorized) CreateAndScheduleNotification(TimeValue * kSecondsPerHour);
}

void LMF_NotificationManager::CreateAndScheduleNotification(double intervalSeconds) {
    // With no Messages there is no general reminder. A TimeValue of 2.5 comes in as 9,000 seconds.
    if (!Messages.empty()) ScheduleRepeating(intervalSeconds, platform::kProductName, CosmeticRandom().Pick(Messages));
}

void LMF_NotificationManager::CreateAndScheduleDRSNotification(int intervalSeconds, const std::string& title,
                                                               const std::string& message) {
    ScheduleRepeating(intervalSeconds, title, message);
}

void LMF_NotificationManager::UpdateTitleValue() { Title = platform::kProductName; }
