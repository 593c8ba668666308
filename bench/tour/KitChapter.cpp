/*
 * Plays through the kit's tutorial, levels, survival and sandbox by tapping their buttons, with a
 * picture at each panel of note. Levels are reached by writing the progress into the save and
 * launching again, instead of playing all that come before. The parts run in a fixed order, as
 * each later one begins on the screen where the last ended.
 */
#include "bench/tour/Tour.h"
#include "kit/save/LMF_SaveSystem.h"
#include "kit/save/SaveData.h"

namespace {

// Waits for the panel to be shown, then half a second more, so that the picture does not catch it
// just appearing.
void PictureOf(Tour& tour, std::string_view panel, std::string_view name) {
    tour.AwaitShown(panel);
    tour.RunFor(0.5);
    tour.Picture(name);
}

// The level is stored before the launch, so that the level selection opens with it already saved.
void OpenLevelsUpTo(Tour& tour, int level) {
    SaveData::Instance().Level = level;
    LMF_SaveSystem::SaveProgress();
    tour.Launch("LevelSelection");
}

void Tutorial(Tour& tour) {
    Player& player = tour.player;
    tour.Launch("KitLevel");
    PictureOf(tour, "LevelBrief", "kit-brief");
    player.Tap("Start");
    for (int step = 1; step <= 3; ++step) {
        PictureOf(tour, "TutorialPanel", fmt::format("kit-tutorial-{}", step));
        player.Press(Key::Enter);
    }
}

void Levels(Tour& tour) {
    Player& player = tour.player;
    OpenLevelsUpTo(tour, 4);
    PictureOf(tour, "ChapterSelec", "level-selection");
    player.Tap("2");
    player.Tap("Play");
    player.Tap("Start");
    player.Tap("Complete");
    tour.RunFor(3);
    tour.Picture("kit-level");
    tour.RunFor(20);
    // The first objective was completed before the pictures above, so the count goes on from the
    // second.
    for (int objective = 2; objective <= 3; ++objective) player.Tap("Complete");
    tour.RunFor(0.6);
    tour.Picture("kit-level-won");
    PictureOf(tour, "RewardsPanel", "kit-level-complete");

    player.Tap("Next level");
    player.Tap("Start");
    // The level is started and no objective completed, so this wait lasts until the level is
    // failed.
    PictureOf(tour, "LevelFailed", "kit-level-failed");

    OpenLevelsUpTo(tour, 9);
    player.Tap("Play");
    player.Tap("Start");
    tour.RunFor(10);
    tour.Picture("kit-countdown");

    OpenLevelsUpTo(tour, 10);
    player.Tap("Play");
    player.Tap("Start");
    for (int objective = 1; objective <= 3; ++objective) player.Tap("Complete");
    PictureOf(tour, "RewardsPanel", "kit-game-complete");
    player.Tap("Finish");
    player.Tap("Back");
    PictureOf(tour, "ModeSelec", "mode-selection");
}

void Survival(Tour& tour) {
    tour.player.Tap("Survival");
    tour.player.Tap("Start");
    tour.RunFor(6);
    tour.Picture("kit-survival");
    PictureOf(tour, "RewardsPanel", "kit-survival-complete");
    tour.player.Tap("Continue");
}

void Sandbox(Tour& tour) {
    Player& player = tour.player;
    player.Tap("Sandbox");
    player.Tap("Start");
    // Each completed task is followed by a start, so a fourth task is under way when the loop
    // ends.
    for (int task = 1; task <= 3; ++task) {
        player.Tap("Complete");
        player.Tap("Start");
    }
    player.Tap("Switch");
    tour.RunFor(4);
    tour.Picture("kit-sandbox");
    player.Tap("Rewards");
    PictureOf(tour, "DRSDebugger", "kit-reward-tester");
    player.Tap("Close");
    player.Tap("End day");
    PictureOf(tour, "LevelComplete", "kit-day-complete");
}

}  // namespace

void KitChapter(Tour& tour) {
    Tutorial(tour);
    Levels(tour);
    Survival(tour);
    Sandbox(tour);
}
