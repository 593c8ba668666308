#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "kit/LMFSettings.h"

// An overlay that shows one instruction at a time, with the widget that it speaks of in front. Its end completes an
// objective.
class GameTutorial : public Component {
public:
    struct Tutorial {
        int QueueID = 0;  // The steps run from 1, and there must be no gaps.
        // The first button under it ends the step.
        Ref<Object> Instruction;
        // May be left out. It must not stand in a row or a column, where it would come back last.
        Ref<Object> TargetObject;
        Ref<Object> ParentCache;
    };

    float InstructionDelay = 1;  // Game seconds before each step.
    // In force while a step is shown.
    float TimeScale = LMFSettings::GetDefaultTimeScale();
    std::vector<Tutorial> Instructions;
    Ref<Object> TutorialPanel;
    Ref<Object> CacheParent;  // For the scene's own use.

    // Ends the current step and starts the next.
    void QueueInstruction();
    // Numbers the steps in the order of the list.
    void SpecifyIndex();

private:
    void OnFirstFrame() override;
    void InitializeTutorial();
    void ResetParents();
    Routine ShowInstruction();

    int count = 0;  // Of the steps that have started.
    TimeHold hold;  // While a step that stops the game shows.
    ::Delay Delay;
};
