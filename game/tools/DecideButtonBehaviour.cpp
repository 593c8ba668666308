/*
 * Polls the interactable at the end of each frame and shows one of two objects to match, so no
 * change of state has to be announced.
 */
#include "game/tools/DecideButtonBehaviour.h"

void DecideButtonBehaviour::OnFirstFrame() {
    if (!state) state = Owner().Get<InteractableMaker>();
    StartRoutine(FollowState());
}

Routine DecideButtonBehaviour::FollowState() {
    while (true) {
        co_await EndOfFrame();
        on->SetActive(state->CanInteract());
        off->SetActive(!state->CanInteract());
    }
}
