#pragma once

#include <string>
#include <vector>

#include "platform/native/Notifications.h"
#include "shared/SingletonPersistent.h"

// Keeps one repeating reminder scheduled: a general one from each launch, or the daily reward's after a claim.
class LMF_NotificationManager : public SingletonPersistent<LMF_NotificationManager> {
public:
    // Hours to the general reminder, and between its repeats.
    double TimeValue = 0;
    // For display in scene data. Reminders take the product name itself.
    std::string Title;
    std::vector<std::string> Messages;

    void CreateAndScheduleDRSNotification(int intervalSeconds, const std::string& title, const std::string& message);
    void UpdateTitleValue();

private:
    using Permission = platform::Notifications::Permission;

    void OnFirstFrame() override { InitNotificationManager(); }

    void InitNotificationManager();
    void RequestNotificationPermission();
    void OnPermissionStatusChange(Permission status);
    void CreateAndScheduleNotification(double intervalSeconds);
};
