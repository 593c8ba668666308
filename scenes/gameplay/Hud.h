#pragma once

#include "scenes/gameplay/Stage.h"
#include "scenes/shell/GameShell.h"

namespace scenes {

void BuildHud(const Stage& stage, const GameShell& shell);

// Its pieces, each in the source file of its name.
// The close-up stands in place of `controls` while it is open.
void BuildCloseUp(const Stage& stage, Object& screen, Object& controls);
// What comes with the ads: the bomb, the bees, the countdown to the interstitial, and the ads of the shell's dialogs.
void BuildExtras(const Stage& stage, Object& panel, const GameShell& shell);
// `extras` is hidden until it ends.
void BuildOnboarding(const Stage& stage, Object& screen, Object& extras);

}  // namespace scenes
