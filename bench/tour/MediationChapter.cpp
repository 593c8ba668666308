/*
 * Starts the mediation demo and pictures a rectangle and a spotlight ad together, a rewarded ad
 * and the consent form, showing the spotlight only once the log reports it ready.
 */
#include "bench/tour/Tour.h"

void MediationChapter(Tour& tour) {
    Player& player = tour.player;
    tour.Launch("MediationDemo");
    player.Tap("Initialize");
    player.CloseAd();
    tour.Await("the spotlight's video", [&] { return tour.Logged("Spotlight ad ready"); });
    player.Tap("LevelPlay Rectangle Show");
    player.Tap("Spotlight Show");
    tour.RunFor(2);
    tour.Picture("mediation-demo");

    player.Tap("LevelPlay Rewarded Show");
    tour.RunFor(1.5);
    tour.Picture("rewarded-test-ad");
    player.CloseAd();

    player.Tap("Privacy");
    tour.RunFor(0.5);
    tour.Picture("consent-form");
}
