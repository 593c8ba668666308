#pragma once

#include "kit/gameplay/LMF_GameController.h"
#include "scenes/ui/Panels.h"

namespace scenes {

// The kit's part of a gameplay scene. The dialogs leave room for a banner below and a rectangle ad on either side.
struct GameShell {
    LMF_GameController& controller;
    Object& screen;  // Above the HUD, for further dialogs.
    Dialog pause, levelFailed;
};

// Also brings the long-lived services.
GameShell BuildGameShell();
// Two of its parts, for a scene with result panels of its own. `wayOut` is the caption of the back button.
LMF_GameController& BuildGameController();
Dialog AddPauseDialog(Object& screen, LMF_GameController& controller, std::string_view wayOut);

// For the HUD to place. The Escape key presses it too.
Widget<Button> PauseButton(Object& hud, LMF_GameController& controller);

}  // namespace scenes
