/*
 * Plays the level mode, and supplies the objective counts and countdown that the survival mode
 * shares. A level is set up by three calls in order: InitializeLevel chooses the level and the
 * player, SetupCurrentLevel hides markers and places items, and ActivateCurrentLevel shows the
 * level and starts its objectives and timer. From then on CheckLevelStatus reads the manager's
 * remaining count and state, and either moves to the next objective or ends the game. These steps
 * look the level up afresh through CurrentLevelData and give up when there is none.
 */
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "kit/GameManager.h"
#include "kit/LMFSettings.h"
#include "kit/Show.h"
#include "kit/gameplay/LMF_GameController.h"
#include "kit/screens/LMF_SFXController.h"

namespace {

constexpr int kCountDownSeconds = 15;
constexpr Color kCountDownColor{1, 0, 0, 1};

}  // namespace

LevelData* LMF_GameController::CurrentLevelData() {
    // Levels count from 1, so level 3 is Levels[2]. The pointer leads into the vector and is good
    // only until Levels is resized.
    if (currentLevel >= 1 && currentLevel <= std::ssize(Levels)) return &Levels[currentLevel - 1];
    Log::Error("Level->{} has not been defined in the inspector !", currentLevel);
    return nullptr;
}

void LMF_GameController::InitializeLevel() {
    DebugStartPlayer = false;
    if (Levels.empty()) return Log::Error("You have not defined any levels in the editor!");
    for (const LevelData& level : Levels) Hide(level.LevelObject);
    Hide(SurvivalLevel.LevelObject);

    GameManager& game = GameManager::Instance();
    currentLevel = game.SessionStartScene == Scenes::GamePlay ? StartLevel : game.CurrentLevel;
    const LevelData* level = CurrentLevelData();
    if (!level) return;
    const bool playerWasChosen = game.SessionStartScene == Scenes::PlayerSelection;
    // PlayerIndex counts from 0 and currentPlayer from 1, so index 0 becomes player 1.
    StartPlayer = currentPlayer = playerWasChosen ? game.CurrentPlayer : level->PrimaryPlayer.PlayerIndex + 1;
    // The choice is written back to the manager, so that LoadNextLevel counts up from the level
    // really being played.
    StartLevel = game.CurrentLevel = currentLevel;
}

void LMF_GameController::SetupCurrentLevel() {
    const LevelData* level = CurrentLevelData();
    if (!level) return;

    // The checks in this method only write to the log, and the set-up carries on with what there
    // is.
    if (level->Objectives.empty()) Log::Error("No Objectives have been defined in the inspector !");
    for (int number = 1; const ObjectivesInfo& objective : level->Objectives) {
        Hide(objective.ObjectiveMarker);
        if (objective.Instruction.empty()) {
            Log::Warning("Please write insctruction for Level->{} Objective->{} in the inspector !", currentLevel,
                         number);
        }
        ++number;
    }
    for (const auto& [item, place] : level->Items) SetObjectPosition(item, place);
    if (level->IsRewardsEnabled() && level->LevelRewards.empty()) {
        Log::Error("No Rewards have been defined in the inspector !");
    }
}

void LMF_GameController::ActivateCurrentLevel() {
    const LevelData* current = CurrentLevelData();
    if (!current) return;

    for (const LevelData& level : Levels) {
        // Only the level's object goes. Its record stays in Levels, so level numbers still find
        // the right entry.
        if (&level != current && level.LevelObject) level.LevelObject->Destroy();
        // This is done for the current level too. SpawnPlayers reads positions from these spawn
        // points, so it cannot come after this call.
        const Ref<Object> spawnPoint = level.PrimaryPlayer.SpawnPoint;
        if (spawnPoint && spawnPoint->Parent()) spawnPoint->Parent()->Destroy();
    }
    Show(current->LevelObject);
    BeginObjectives(*current);
    // The brief is shown along with the first objective, so a level that has none opens without
    // it.
    if (TotalObjectives > 0) ActivateObjective(*current);
}

void LMF_GameController::BeginObjectives(const LevelData& level) {
    // The manager needs the count before play starts: at zero, GameTimer stops counting down and
    // CheckLevelStatus takes the level as won.
    GameManager::Instance().Objectives = TotalObjectives = RemainingObjectives =
        static_cast<int>(level.Objectives.size());
    CompletedObjectives = 0;

    // Set even when there is no timer. The time then does not run down, and the rewards are worked
    // out from it all the same.
    LevelTime = level.TotalSeconds();
    Show(Interface.GameTimer, level.IsTimerEnabled());
    if (!level.IsTimerEnabled()) return;
    ShowTime();
    // The first tick comes with the next frame, by when a brief has paused the game: it shows the whole time.
    timer = CallRepeatedly(0, 1, [this] { GameTimer(); });
}

void LMF_GameController::ActivateObjective(const LevelData& level) {
    // The count is one ahead of the marker on show. With 3 objectives, the fourth call hides the
    // third marker and shows no other.
    if (ObjectiveMarkerCount > 0) Hide(level.Objectives[ObjectiveMarkerCount - 1].ObjectiveMarker);
    if (ObjectiveMarkerCount < std::ssize(level.Objectives)) {
        ObjectiveInstruction(level, level.Objectives[ObjectiveMarkerCount++]);
    }
}

void LMF_GameController::ObjectiveInstruction(const LevelData& level, const ObjectivesInfo& objective) {
    Show(objective.ObjectiveMarker);
    if (Interface.ObjectiveText) Interface.ObjectiveText->SetText(objective.Instruction);
    // CompletedObjectives is 0 for the opening objective alone, because CheckLevelStatus raises it
    // before activating the next one.
    if (EnableBriefing && CompletedObjectives == 0) ShowBrief(level.LevelBrief);
}

void LMF_GameController::ShowBrief(std::string_view brief) {
    if (Interface.BriefingText) Interface.BriefingText->SetText(brief);
    Show(Interface.LevelBrief);
    briefHold.Hold(LMFSettings::GetPauseTimeScale());
    GameManager::Instance().CurrentGameState = GameState::GamePaused;
}

void LMF_GameController::GameTimer() {
    GameManager& game = GameManager::Instance();
    // Any hold counts as a pause, not only the panels that write one: the store and the results stop the clock too.
    if (game.CurrentGameState.IsPaused() || game.CurrentGameState == GameState::GameLoose) return;

    // Decided before the decrement, so the tick from 1 to 0 still counts as running and the one
    // after it does not.
    const bool isRunning = LevelTime > 0 && game.Objectives > 0;
    if (isRunning) --LevelTime;
    ShowTime();
    // Only the tick that reaches zero counts, so outlasting the timer completes one objective and no more.
    if (isRunning && LevelTime == 0) {
        if (game.CurrentGameMode == GameMode::SurvivalMode) game.ObjectiveComplete();
        if (game.CurrentGameMode == GameMode::LevelMode) game.GameLoose(0);
    } else if (LevelTime > 0 && LevelTime <= kCountDownSeconds) {
        if (Interface.TimerText) Interface.TimerText->color = kCountDownColor;
        LMF_SFXController::Play(SoundType::CountDown);
    }
}

void LMF_GameController::ShowTime() {
    // A LevelTime of 125 gives 2 and 5, shown as 02:05.
    minutes = LevelTime / 60;
    seconds = LevelTime % 60;
    currentTime = fmt::format("{:02}:{:02}", minutes, seconds);
    if (Interface.TimerText) Interface.TimerText->SetText(currentTime);
}

void LMF_GameController::CheckLevelStatus(int ReasonIndex) {
    const GameManager& game = GameManager::Instance();
    if (hasEnded) return;
    if (game.CurrentGameMode == GameMode::SurvivalMode) return CheckSurvivalStatus();
    if (game.CurrentGameMode != GameMode::LevelMode) return;
    const LevelData* level = CurrentLevelData();
    if (!level) return;

    // The count goes up before the listeners run, so a listener that leads back into this method
    // meets the next objective and not the same one.
    if (CompletedObjectives < TotalObjectives) level->Objectives[CompletedObjectives++].OnObjectiveComplete.Invoke();
    // A listener may have ended the level.
    if (hasEnded) return;
    // A loss is tested ahead of the count, so it stands even when no objectives remain.
    if (game.CurrentGameState == GameState::GameLoose) {
        if (EnableReason) SetGameOverReason(ReasonIndex);
        return End(true);
    }

    RemainingObjectives = game.Objectives;
    // Called before the win test, because it also hides the marker of the last objective.
    ActivateObjective(*level);
    if (RemainingObjectives == 0) {
        // Rewards must be credited before End, whose routine writes the save file.
        if (level->IsRewardsEnabled()) GiveRewards(*level);
        End(false);
    } else if (level->Objectives.empty()) {
        Log::Warning("No Objectives have been defined in the inspector !");
    }
}

void LMF_GameController::SetObjectPosition(Ref<Object> object, Ref<Object> place) {
    if (!object || !place) return;
    // Position and rotation are taken once. The object does not follow the place, which may be
    // destroyed afterwards.
    object->SetPosition(place->Position());
    object->SetRotation(place->Rotation());
}
