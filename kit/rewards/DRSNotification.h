#pragma once

#include <string>
#include <vector>

#include "shared/Singleton.h"

struct NotificationTxt {
    std::string title;
    std::string description;
};

// The texts of the reminder that follows a daily reward's claim.
class DRSNotification : public Singleton<DRSNotification> {
public:
    std::vector<NotificationTxt> notificationTxt;

    // With one of the texts, if there is any.
    void ScheduleNotification(int seconds);
};
