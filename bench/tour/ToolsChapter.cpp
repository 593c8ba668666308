/*
 * Goes through the onboarding's five guests, using on each the tools that guest calls for and
 * taking a picture of every tool at work. The first four are admitted and the last, with the
 * forged passport, is refused. The steps depend on that order of guests, so a tool moved to
 * another guest may find nothing to show.
 */
#include "bench/tour/Tour.h"
#include "game/guests/NpcHotelViolationsHandler.h"
#include "game/tools/DangerousBagHandler.h"

namespace {

void ShowXrayAndScanner(Tour& tour) {
    Player& player = tour.player;
    const NpcHotelViolationsHandler& guest = player.AwaitGuest();
    player.InteractWith("X-ray");
    // The guest's own id picks the item to aim at, and the bag below is chosen in the same way, so
    // both steps must deal with this one guest.
    player.AimAt(*guest.dangerousItems[guest.DangerousItemId]);
    tour.Picture("xray");
    player.Use();
    player.Throw();

    player.InteractWith("Bag");
    const DangerousBagHandler& view = *FindComponent<DangerousBagHandler>();
    player.AimAt(*view.gb[guest.DangerousLuggageId]);
    tour.RunFor(1.5);
    tour.Picture("scanner");
    player.Interact();
    tour.RunFor(1.2);
    tour.Picture("scanner-item");
    tour.RunFor(3);
    player.InteractWith(view.luggageScanner->name);
}

// Takes the picture `seconds` into the tool's use.
void ShowTool(Tour& tour, std::string_view tool, double seconds, std::string_view picture) {
    tour.player.InteractWith(tool);
    tour.player.AimAtGuest();
    tour.player.Use();
    tour.RunFor(seconds);
    tour.Picture(picture);
    // Lets the use run on after the picture before the tool is thrown: the spray is pictured at
    // 0.6 seconds and thrown at 3.1.
    tour.RunFor(2.5);
    tour.player.Throw();
}

// Opens the close-up itself and ends by tapping Back, with a short run to settle, so the caller
// can decide on the guest straight after.
void ShowPassport(Tour& tour, std::string_view picture) {
    tour.player.OpenCloseUp();
    tour.player.Tap("Open passport");
    tour.AwaitShown("Photo");
    tour.Picture(picture);
    tour.player.Tap("Back");
    tour.RunFor(0.6);
}

}  // namespace

// The onboarding's guests need every tool.
void ToolsChapter(Tour& tour) {
    Player& player = tour.player;
    tour.BeginOnboarding();
    tour.RunFor(1);
    tour.Picture("onboarding-welcome");
    player.Tap("Next");
    tour.AwaitShown("The house rules");
    tour.RunFor(1);
    tour.Picture("onboarding-rules");
    player.Tap("Next");
    tour.AwaitShown("Look round");
    player.Tap("Next");
    ShowPassport(tour, "passport");
    player.Admit();

    ShowXrayAndScanner(tour);
    player.Admit();

    player.AwaitGuest();
    player.AimAtGuest();
    tour.RunFor(2.2);
    tour.Picture("smell-and-sneeze");
    ShowTool(tour, "Spray", 0.6, "spray");
    ShowTool(tour, "Cloth", 0.5, "cloth");
    player.Admit();

    player.AwaitGuest();
    ShowTool(tour, "Needle", 0.55, "needle");
    // The close-up is pictured before the clothes are opened from it.
    player.OpenCloseUp();
    tour.RunFor(0.6);
    tour.Picture("close-up");
    player.Tap("Clothes");
    tour.RunFor(0.8);
    tour.Picture("clothes");
    player.Tap("Back");
    tour.RunFor(0.6);
    player.Admit();

    player.AwaitGuest();
    ShowPassport(tour, "passport-forged");
    player.Tap("Next");
    player.Refuse();
    tour.AwaitShown("Start the shift");
    tour.Picture("onboarding-end");
}
