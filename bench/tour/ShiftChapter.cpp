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
        guest->SetLocal({{-1.1f + 0.45f * (place % 2), 0, 6 + 0.52f * place}, Euler(0, -90, 0)});
        guest->SetActive(true);
        ++place;
    }
    Object::Create("Photographer", {-6.6f, 1.5f, 8.35f}, {3, 90, 0}).Add<VirtualCamera>().fieldOfView = 35;
    FindNamed("Hud")->SetActive(false);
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
    tour.RunFor(0.5);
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
