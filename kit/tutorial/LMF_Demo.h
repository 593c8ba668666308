#pragma once

#include "engine/core/Component.h"
#include "kit/GameManager.h"

// Operations for test buttons, with which the kit's modes can be played before a game drives them.
class LMF_Demo : public Component {
public:
    void ObjectiveComplete() { GameManager::Instance().ObjectiveComplete(); }
    void GameLoose(int index) { GameManager::Instance().GameLoose(index); }
    void PauseTimer() { GameManager::Instance().PauseTimer(); }
    void ResumeTimer() { GameManager::Instance().ResumeTimer(); }
    void TaskComplete() { GameManager::Instance().TaskComplete(); }
    void DayComplete() { GameManager::Instance().DayComplete(); }
    void SwitchPlayer(int index) { GameManager::Instance().SwitchPlayer(index, true); }
    void OpenStore();
};
