/*
 * Picks one of the reminder texts at random and hands it to the notification manager; without a
 * manager or a text, nothing is scheduled.
 */
#include "kit/rewards/DRSNotification.h"

#include "engine/core/Random.h"
#include "kit/rewards/LMF_NotificationManager.h"

void DRSNotification::ScheduleNotification(int seconds) {
    const Ref<LMF_NotificationManager> manager = LMF_NotificationManager::Instance();
    if (!manager || notificationTxt.empty()) return;
    const NotificationTxt& text = CosmeticRandom().Pick(notificationTxt);
    manager->CreateAndScheduleDRSNotification(seconds, text.title, text.description);
}
