/*
 * Leads the player through the instructions one at a time. Setup hides them all, makes each step's
 * button call QueueInstruction and remembers where each target belongs. Each call then undoes the
 * last step, counts up and starts a routine that waits for the delay and shows the step whose
 * QueueID equals count.
 */
#include "kit/tutorial/GameTutorial.h"

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "kit/GameManager.h"
#include "kit/Show.h"

namespace {

// It keeps its place on the screen.
void Move(Ref<Object> widget, Ref<Object> parent) {
    if (!widget || !parent) return;
    if (const Ref<RectTransform> frame = widget->Get<RectTransform>()) frame->Reparent(*parent);
}

}  // namespace

void GameTutorial::OnFirstFrame() {
    InitializeTutorial();
    QueueInstruction();
}

void GameTutorial::InitializeTutorial() {
    Hide(TutorialPanel);
    Delay = Seconds(InstructionDelay);
    for (Tutorial& step : Instructions) {
        step.Instruction->GetInChildren<Button>()->onClick.AddListener(*this, &GameTutorial::QueueInstruction);
        Hide(step.Instruction);
        // Taken before a step moves the target, while its parent is still the original one.
        if (step.TargetObject) step.ParentCache = step.TargetObject->Parent();
    }
}

void GameTutorial::QueueInstruction() {
    hold.Release();
    ResetParents();
    Hide(TutorialPanel);
    // With three steps, the first three calls raise count to 3, and the fourth, from the last
    // step's button, completes the objective. An empty list completes it on the first frame.
    if (count == std::ssize(Instructions)) return GameManager::Instance().ObjectiveComplete();
    ++count;
    StartRoutine(ShowInstruction());
}

Routine GameTutorial::ShowInstruction() {
    co_await Delay;
    Show(TutorialPanel);
    // A step that leaves the game at its pace holds nothing, so the player can still do what it asks.
    if (TimeScale < LMFSettings::GetDefaultTimeScale()) hold.Hold(TimeScale);
    for (const Tutorial& step : Instructions) {
        Show(step.Instruction, step.QueueID == count);
        if (step.QueueID == count) Move(step.TargetObject, TutorialPanel);
    }
}

void GameTutorial::ResetParents() {
    for (const Tutorial& step : Instructions) Move(step.TargetObject, step.ParentCache);
}

void GameTutorial::SpecifyIndex() {
    for (int index = 0; index < std::ssize(Instructions); ++index) Instructions[index].QueueID = index + 1;
}
