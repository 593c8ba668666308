/*
 * Shows the number of wrong admissions in the challenging mode and switches its object off in
 * other modes. It reads the queue manager's counter at the end of each frame, so changes to the
 * counter need no notice.
 */
#include "game/guests/WrongDecisionHandler.h"

#include "game/guests/QueueManager.h"
#include "game/tools/TollmereGameManager.h"
#include "kit/GameManager.h"

void WrongDecisionHandler::OnFirstFrame() {
    if (GameManager::Instance().CurrentGameMode == GameMode::ChallengingMode) {
        StartRoutine(FollowCount());
    } else {
        Owner().SetActive(false);
    }
}

Routine WrongDecisionHandler::FollowCount() {
    while (true) {
        co_await EndOfFrame();
        const auto hub = TollmereGameManager::Instance();
        const auto count = hub ? std::optional(hub->queueManager->wrongDecisionsCounter) : std::nullopt;
        // An empty count is not equal to 0, so a missing hub gives red and a blank text.
        wrongDecisionText->color = count == 0 ? kGreen : kRed;
        wrongDecisionText->SetText(count ? std::to_string(*count) : "");
    }
}
