#pragma once

#include "kit/save/SaveData.h"
#include "scenes/ui/Builders.h"

// What the menus are dressed in.
namespace scenes {

// Fills a screen that has no world behind it: an evening skyline under turning rays, whose middle is this far above
// the screen's.
void Poster(Object& screen, float raysHeight);

Widget<Image> GameLogo(Object& parent, float width);

// Keeps up with one of the save record's balances.
Widget<Layout> BalanceChip(Object& parent, Sprite sprite, int SaveData::*balance);

}  // namespace scenes
