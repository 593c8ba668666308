#pragma once

#include "kit/gameplay/LMF_GameController.h"
#include "kit/tutorial/LMF_Demo.h"
#include "scenes/Watch.h"
#include "scenes/ui/Builders.h"

namespace scenes {

// What the scenes of the three modes share: the set, the officers, the HUD, the brief and the pause dialog.
struct ModeScene {
    LMF_GameController& controller;
    LMF_Demo& demo;
    // Raised on the first frame, for the mode's set-up operations.
    SceneEvent<>& begin;
    Object& dialogs;
    // The HUD's corners, which the tutorial points out. The last is a row for the mode's own buttons.
    Widget<Layout> mission, timer, actions;
    Widget<Label> heading;
    Dialog brief;
    Widget<Button> start;  // Closes the brief.

    // A round button in the row of actions. The main one is larger, and answers to the E key.
    SceneEvent<>& AddAction(std::string_view caption, Icon icon, Style style = Style::Secondary) const;
    SceneEvent<>& AddMainAction(std::string_view caption, Icon icon) const;
    // A button that stops the timer and, in its place, one that starts it again.
    void AddTimerActions() const;
};

// Gives the level its officers' spawn points.
void AddSpawns(LevelData& level, int primaryPlayer);

// "Next" and "restart" lead to the scene of that name, and "back" to the level selection. In the two modes that have
// no levels, the players are spawned before `begin` is raised.
ModeScene BuildModeScene(std::string sceneName, GameMode mode, Icon icon);

}  // namespace scenes
