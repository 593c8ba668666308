/*
 * Plays the onboarding steps from a queue. Init begins a new guest's first step, NextSet takes a
 * step off the queue and aims the camera, and NextPanel shows that step's panels one after
 * another. When NextSet finds the queue empty, the onboarding is finished and saved.
 */
#include "game/ui/OnBoardingManager.h"

#include "game/tools/TollmereGameManager.h"
#include "kit/gameplay/LMF_GameController.h"
#include "kit/save/LMF_SaveSystem.h"
#include "kit/save/SaveData.h"

namespace {
constexpr double kBeatSeconds = 0.5;
}

// Until the save is loaded, the onboarding counts as due.
bool OnBoardingManager::IsDue() { return !SaveData::IsLoaded() || !SaveData::Instance().isOnBoarded; }

void OnBoardingManager::OnCreate() {
    _onBoardingSetsQueue.assign(onBoardingSets.begin(), onBoardingSets.end());
    if (!IsDue()) return;
    SetShown(interactablePanel, false);
    SetShown(intro, true);
}

void OnBoardingManager::Init() {
    // Say the current step and the queued A and B move on by themselves, C waits, and D comes
    // after. The loop drops A, B and C, and NextSet begins D. If the current step is itself one
    // that waits, nothing is dropped.
    if (_currentOnboardingSet && _currentOnboardingSet->isMovingNext) {
        while (!_onBoardingSetsQueue.empty()) {
            const bool isTheGuestsLast = !_onBoardingSetsQueue.front().isMovingNext;
            _onBoardingSetsQueue.pop_front();
            if (isTheGuestsLast) break;
        }
    }
    NextSet();
}

void OnBoardingManager::NextSet() {
    ++_setsBegun;
    _currentOnboardingPanels.clear();
    if (const auto finished = std::exchange(_currentOnboardingSet, std::nullopt)) {
        SetShown(finished->panel, false);
        virtualCamera->trackingTarget = nullptr;
    }
    if (_onBoardingSetsQueue.empty()) return Finish();

    const OnboardingSet& step = _currentOnboardingSet.emplace(std::move(_onBoardingSetsQueue.front()));
    _onBoardingSetsQueue.pop_front();
    _currentOnboardingPanels.assign(step.panel.begin(), step.panel.end());
    virtualCameraLookAt->lookAtOffset = step.targetOffset;
    virtualCamera->trackingTarget = step.isTargetCurrentAgent ? CurrentGuest() : step.target;
    NextPanel();
}

void OnBoardingManager::NextPanel(int id) {
    // With tmp at -1, NextPanel(5) stores 5 and turns a panel, and a second NextPanel(5) finds 5
    // and does nothing. Once a panel is shown tmp is 0, and 5 works again.
    if (std::exchange(tmp, id) != id) NextPanel();
}

Routine OnBoardingManager::TurnPanel() {
    const int step = _setsBegun;
    co_await RealSeconds(kBeatSeconds);
    if (step != _setsBegun) co_return;
    SetShown(_currentOnboardingPanel, false);
    if (!_currentOnboardingPanels.empty()) {
        _currentOnboardingPanel = _currentOnboardingPanels.front();
        _currentOnboardingPanels.pop_front();
        SetShown(_currentOnboardingPanel, true);
        tmp = 0;
    } else if (_currentOnboardingSet && _currentOnboardingSet->isMovingNext) {
        // This comes on top of the first half second: a delayForNextPanel of 3 waits another 3 *
        // 0.5 = 1.5 seconds, with the last panel already hidden.
        co_await RealSeconds(_currentOnboardingSet->delayForNextPanel * kBeatSeconds);
        if (step == _setsBegun) NextSet();
    }
}

void OnBoardingManager::Finish() {
    // The save is tested first, so a call without one leaves isFinished unset and a later call can
    // still finish.
    if (!SaveData::IsLoaded() || std::exchange(isFinished, true)) return;
    SaveData::Instance().isOnBoarded = true;
    SetShown(interactablePanel, true);
    SetShown(end, true);
    LMF_SaveSystem::SaveProgress();
}

void OnBoardingManager::Restart() {
    if (const auto controller = FindComponent<LMF_GameController>()) controller->LoadCurrentLevel();
}
