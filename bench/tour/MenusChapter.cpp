/*
 * Walks through the menus from the splash screen to the loading of a shift, then launches again to
 * picture the daily reward without a backend. Dialogs are closed before the next control is
 * tapped, so each picture starts from the main menu or the screen just opened.
 */
#include "bench/tour/Tour.h"
#include "platform/backend/BuiltInBackend.h"

namespace {

// Taps the control, and takes the picture once what it opens has come to rest.
void PictureAfter(Tour& tour, std::string_view control, std::string_view name) {
    tour.player.Tap(control);
    tour.RunFor(0.6);
    tour.Picture(name);
}

void Officers(Tour& tour) {
    tour.player.Tap("Play");
    tour.AwaitScene("PlayerSelection");
    tour.RunFor(0.5);
    tour.Picture("player-selection");
    PictureAfter(tour, "Next", "officer-for-hire");
    tour.player.Tap("Challenging");
    PictureAfter(tour, "Next", "officer-locked");
    tour.player.Tap("Previous");
    // Two steps back undo the two taps on Next, so the start is made with the officer first shown.
    tour.player.Tap("Previous");
    tour.player.Tap("Start");
    tour.AwaitScene("LoadingScreen");
    tour.RunFor(1.2);
    tour.Picture("loading");
}

void Offline(Tour& tour) {
    tour.Launch();
    // Set after the launch but before the main menu is reached, so that the menu already meets a
    // backend that is down.
    platform::BuiltInBackend::Current().health = platform::BuiltInBackend::Health::Down;
    tour.player.ReachMainMenu();
    PictureAfter(tour, "Daily", "offline");
}

}  // namespace

void MenusChapter(Tour& tour) {
    Player& player = tour.player;
    tour.Launch();
    tour.RunFor(0.4);
    tour.Picture("splash");
    tour.RunFor(1);
    tour.Picture("app-open-ad");
    player.ReachMainMenu();
    tour.Picture("daily-reward");
    PictureAfter(tour, "Claim", "daily-reward-claimed");
    player.Tap("Close");
    tour.AwaitShown("Spotlight");
    tour.RunFor(3);
    tour.Picture("main-menu");

    PictureAfter(tour, "Store", "store");
    PictureAfter(tour, "Cufflinks", "purchase");
    player.Tap("Cancel");
    player.Tap("Close");
    PictureAfter(tour, "Settings", "settings");
    player.Tap("Close");
    PictureAfter(tour, "Exit", "exit");
    player.Tap("Stay");
    Officers(tour);
    Offline(tour);
}
