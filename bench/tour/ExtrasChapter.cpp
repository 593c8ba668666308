/*
 * Plays a shift with ads on and takes pictures of the bomb, the bees, the ad notice and two
 * dialogs. Each step starts from the state the last one left, so ads are closed before play goes
 * on. The short runs between an action and its picture choose the moment that is shown.
 */
#include "bench/tour/Tour.h"

namespace {

void ShowBomb(Tour& tour) {
    Player& player = tour.player;
    player.Tap("Bomb");
    player.CloseAd();
    player.AimAtGuest();
    tour.RunFor(0.5);
    tour.Picture("bomb");
    player.Tap("Throw");
    // Timing starts from the explosion's appearance, not from the tap, so the pictures 0.15 and
    // 0.75 seconds after it catch the same moments.
    tour.Await("the explosion", [] { return static_cast<bool>(FindNamed("Explosion(Clone)")); });
    tour.RunFor(0.15);
    tour.Picture("explosion");
    tour.RunFor(0.6);
    tour.Picture("faint");
    tour.RunFor(4);
}

void ShowDialogs(Tour& tour) {
    Player& player = tour.player;
    player.Tap("Pause");
    player.CloseAd();
    tour.RunFor(0.5);
    tour.Picture("pause-with-ads");
    player.Tap("Resume");

    // Each admitted guest gets up to 12 seconds to bring the failure; without it, the next one is
    // admitted.
    do {
        player.AwaitGuest();
        player.Admit();
    } while (!tour.Eventually([] { return IsShown("LevelFailed"); }, 12));
    player.CloseAd();
    tour.RunFor(0.5);
    tour.Picture("level-failed-with-ads");
}

}  // namespace

// The shift as it is reached through the menus, with the ads running.
void ExtrasChapter(Tour& tour) {
    Player& player = tour.player;
    tour.BeginShiftWithAds("Challenging");
    player.AwaitGuest();
    tour.RunFor(0.5);
    tour.Picture("shift-with-ads");
    ShowBomb(tour);

    player.Tap("Bees");
    player.CloseAd();
    tour.RunFor(2.5);
    tour.Picture("bees");

    tour.Await(
        "the notice of the ad break", [] { return IsShown("Ad notice"); }, 120);
    tour.RunFor(0.5);
    tour.Picture("ad-notice");
    player.CloseAd();
    ShowDialogs(tour);
}
