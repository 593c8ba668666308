/*
 * Builds the level grid, keeps one level chosen and leaves for the next or previous scene. Setup
 * runs from OnCreate through InitializeController: buttons are collected from the panel in tree
 * order, numbered from 1 and wired to SelectLevel. Each selection goes to GameManager and then
 * repaints the whole grid, so button state follows from the saved progress and the chosen level.
 * LevelButtons must be filled before a selection can show, because its positions are the level
 * numbers less one.
 */
#include "kit/screens/LMF_LevelSelection.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "kit/GameManager.h"
#include "kit/LMFSettings.h"
#include "kit/Show.h"
#include "kit/save/SaveData.h"
#include "kit/screens/LMF_SFXController.h"
#include "mediation/Vantorra.h"
#include "shared/SharedUtils.h"

using namespace TamselGames::Shared;
using namespace TamselGames::Vantorra;

namespace {

// With locking on, a saved Level of 7 and 5 playable levels give 5, so progress never opens a
// level beyond the playable ones.
int HighestOpenLevel() {
    const int playable = LMFSettings::GetPlayableLevels();
    return LMFSettings::GetLockLevels() ? std::min(SaveData::Instance().Level, playable) : playable;
}

}  // namespace

void LMF_LevelSelection::OnCreate() {
    InitializeWithGame();
    Vantorra::Instance().ShowAd(AdType::Interstitial, PlacementNames::ModeSelection);
}

void LMF_LevelSelection::OnFirstFrame() {
    LMF_SFXController::IfAvailable(&LMF_SFXController::PlayMusicLoop, SoundType::MenusMusic);
}

void LMF_LevelSelection::InitializeController() {
    Hide(HighlightState);
    Show(InfoPanel, EnableLevelInfo);
    InitializeLevels();
}

void LMF_LevelSelection::InitializeLevels() {
    // Emptied first, since CollectButtons only appends and the numbering depends on position.
    LevelButtons.clear();
    CollectButtons(*LevelsPanel);
    for (int level = 1; level <= std::ssize(LevelButtons); ++level) {
        Button& button = *LevelButtons[level - 1];
        button.Owner().name = std::to_string(level);
        if (const Ref<Label> label = button.Owner().GetInChildren<Label>()) {
            if (EnableDynamicLabels) label->SetText(button.Owner().name);
            label->SetEnabled(EnableDynamicLabels);
        }
        button.onClick.RemoveAllListeners();
        // The lambda holds its own copy of level, so each button keeps its number after the loop
        // has moved on.
        button.onClick.AddListener(*this, [this, level] { SelectLevel(level); });
        if (GameManager::IsSFXControllerAvailable()) {
            button.onClick.AddListener(*this, &LMF_LevelSelection::ButtonPressed);
        }
        SelectLevel(level);
    }
    // The loop has selected every level in turn, closed ones included, so this last call settles
    // CurrentLevel and the highlight. With locking on, that is the furthest open level.
    SelectLevel(LMFSettings::GetLockLevels() ? HighestOpenLevel() : 1);
}

// By their own flags, so that the grid may start on the panel that is hidden.
void LMF_LevelSelection::CollectButtons(const Object& parent) {
    for (const Object* child : parent.Children()) {
        if (!child->IsActiveSelf()) continue;
        if (const Ref<Button> button = child->Get<Button>()) LevelButtons.push_back(button);
        CollectButtons(*child);
    }
}

void LMF_LevelSelection::SelectLevel(int Level) {
    GameManager::Instance().CurrentLevel = Level;
    if (EnableLevelInfo) {
        // A list shorter than the playable levels leaves the text as it was, but the level is
        // still selected.
        if (std::ssize(LevelInfo) < LMFSettings::GetPlayableLevels()) {
            kKitLog.Error("LevelInfo text string must be equal to the number of levels defined.");
        } else if (Level >= 1 && Level <= std::ssize(LevelInfo)) {
            InfoText->SetText(LevelInfo[Level - 1]);
        }
    }
    SwitchLevelState(Level);
}

void LMF_LevelSelection::SwitchLevelState(int Level) {
    for (int index = 0; index < std::ssize(LevelButtons); ++index) {
        Button& button = *LevelButtons[index];
        // The index counts from 0 and the result from 1: with 3 levels open, indexes 0 to 2 pass
        // and index 3 is the first closed. This test comes first, so a closed level never takes
        // the highlight.
        if (index >= HighestOpenLevel()) {
            button.interactable = false;
            if (const Ref<Label> label = button.Owner().GetInChildren<Label>()) label->SetEnabled(false);
        } else if (index + 1 == Level) {
            SetSelectedLevel(index);
        } else {
            button.interactable = true;
        }
    }
}

void LMF_LevelSelection::SetSelectedLevel(int index) {
    Show(HighlightState);
    // As a child of the button the highlight follows it, and the offsets then push each edge out
    // by HighlightOffset.
    HighlightState->Reparent(LevelButtons[index]->Owner());
    HighlightState->SetCornerOffsets(Vec2(-HighlightOffset), Vec2(HighlightOffset));
}

void LMF_LevelSelection::OnChapterSelection() {
    Hide(ModeSelec);
    Show(ChapterSelec);
}

void LMF_LevelSelection::BackFromChapSelec() {
    Show(ModeSelec);
    Hide(ChapterSelec);
}

void LMF_LevelSelection::CallingAd() {
    Vantorra::Instance().ShowAd(AdType::Interstitial, PlacementNames::LevelSelection);
}

void LMF_LevelSelection::Leave(Scenes target) {
    if (!BeginLeaving()) return;
    GameManager::Instance().SessionStartScene = CurrentScene;
    LeaveFor(target);
}
