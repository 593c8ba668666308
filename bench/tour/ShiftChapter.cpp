/*
 * Plays a challenging shift, giving the first three guests one decision each, then admits guests
 * until the level fails, with pictures on the way. The line-up comes last because it begins a
 * shift of its own and hides the hud and the guard.
 */
#include "bench/tour/Tour.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"
#include "game/Layers.h"
#include "game/guests/NpcHotelViolationsHandler.h"
#include "game/tools/TollmereGameManager.h"

namespace {

constexpr Vec3 kStraightAhead{0, 1.5f, 0};

// The one picture that no player gets to see: the ten guests, side by side.
void LineUp(Tour& tour) {
    tour.BeginShift();
    tour.RunFor(2);
    int place = 0;
    for (const Ref<Object>& guest : FindAllTagged(Tag::Npc)) {
        guest->SetActive(false);
        // Guests stand 0.48 apart in two staggered rows: the first at x -0.7 and z 4.2, the second
        // at x -0.22 and z 4.8. Each is moved while inactive.
        guest->SetLocal({{-0.7f + 0.48f * place, 0, 4.2f + 0.6f * (place % 2)}, Euler(0, 180, 0)});
        guest->SetActive(true);
        ++place;
    }
    // With ten guests the row runs from x -0.7 to 3.62, and the camera stands at its middle, 1.46.
    Object::Create("Photographer", {1.46f, 1.5f, 0.4f}, {4, 0, 0}).Add<VirtualCamera>().fieldOfView = 44;
    for (const char* inTheWay : {"Hud", "Guard"}) FindNamed(inTheWay)->SetActive(false);
    tour.RunFor(1);
    tour.Picture("line-up");
}

}  // namespace

void ShiftChapter(Tour& tour) {
    Player& player = tour.player;
    tour.BeginShift(GameMode::ChallengingMode);
    tour.RunFor(3);
    tour.Picture("shift-start");
    player.AwaitGuest();
    player.AimAt({0.04f, 1.66f, 0});
    tour.Picture("desk");

    player.ClearViolations();
    player.AimAt(*FindNamed("Admit"));
    tour.Picture("decision");
    player.Interact();
    player.AimAt(kStraightAhead);
    tour.Picture("admitted");
    player.AimAt({5, 1.8f, 5});
    tour.RunFor(4);
    tour.Picture("door");

    player.AwaitGuest();
    player.Refuse();
    player.AimAt(kStraightAhead);
    tour.Picture("refused");

    player.AwaitGuest();
    player.CallGuard();
    player.AimAt(kStraightAhead);
    tour.RunFor(1.2);
    tour.Picture("guard");
    // Adds to the run before it, so the punch is pictured 1.85 seconds after the guard's picture
    // run began.
    tour.RunFor(0.65);
    tour.Picture("punch");

    player.Tap("Pause");
    tour.RunFor(0.45);
    tour.Picture("pause");
    player.Tap("Resume");

    while (!IsShown("LevelFailed")) {
        player.AwaitGuest();
        player.Admit();
        tour.Eventually([] { return IsShown("LevelFailed"); }, 12);
    }
    tour.Picture("level-failed");
    LineUp(tour);
}
