/*
 * Plays the desk by looking, correcting and looking again. Walking and aiming measure what is left
 * to go after each short input, so neither needs to know the exact speed or sensitivity. FocusOn
 * builds on the aim, InteractWith on FocusOn, and the remedies for violations on those. The guest
 * is looked up afresh at each use, and whatever can't be done throws std::runtime_error, which
 * Undeterred may catch to try again.
 */
#include <stdexcept>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"
#include "game/Layers.h"
#include "game/guests/NpcHotelViolationsHandler.h"
#include "game/player/CharacterControllerRotation.h"
#include "game/player/InteractableMaker.h"
#include "game/player/InteractionHandler.h"
#include "game/tools/DangerousBagHandler.h"
#include "game/tools/TollmereGameManager.h"
#include "tests/playtest/Playthrough.h"

namespace {

// Too timid a guess only takes another drag.
constexpr float kGuessedDegreesPerPixel = 0.4f;
constexpr float kCloseEnoughMetres = 0.3f;
constexpr int kMostDrags = 80, kMostSteps = 80;

NpcHotelViolationsHandler& Guest() {
    const auto guest = OnCurrentGuest<NpcHotelViolationsHandler>();
    if (!guest) throw std::runtime_error("There is no guest at the desk.");
    return *guest;
}

// Objects of that name without a collider are passed over, because AimAt takes its point from the
// collider.
Object& InView(std::string_view name) {
    const Ref<Object> found =
        FindObject([&](const Object& object) { return object.name == name && object.Get<Collider>(); });
    if (!found) throw std::runtime_error(fmt::format("There is no \"{}\" to aim at.", name));
    return *found;
}

}  // namespace

bool IsGuestWaiting() {
    // Both have to be ready: the guest and the accept button.
    const auto guest = OnCurrentGuest<InteractableMaker>();
    return guest && guest->CanInteract() && TollmereGameManager::Instance()->acceptButton->CanInteract();
}

bool CanLookRound() {
    // Casts at the middle because CorrectAim starts its drags there. Anything hit that has no
    // CharacterControllerRotation above it counts as standing in the way.
    const Ref<Object> under = Ui::Raycast(Canvas::Place().ScreenRect().Center());
    return under && under->GetInParents<CharacterControllerRotation>();
}

void Player::WalkTo(Vec3 point) {
    for (int steps = 0; steps < kMostSteps; ++steps) {
        const Object& body = *FindNamed("Player");
        // The way to go as the body sees it, x to its right and z ahead, so that it picks a key
        // directly. For x 0.5 and z -2 the larger part is z, and it is negative, so S is held.
        // Height plays no part in the distance.
        const Vec3 way = glm::inverse(body.Rotation()) * (point - body.Position());
        if (std::hypot(way.x, way.z) < kCloseEnoughMetres) return;
        const Key sideways = way.x > 0 ? Key::D : Key::A, lengthways = way.z > 0 ? Key::W : Key::S;
        Hold(std::abs(way.x) > std::abs(way.z) ? sideways : lengthways, 0.1);
        game.RunFor(0.3);
    }
    throw std::runtime_error("The keys do not bring the player there.");
}

bool Player::CorrectAim(Vec3 point, float withinDegrees) {
    const Vec2 middle = Vec2(game.host->ScreenSize()) / 2.f;
    const Object& eye = Camera::Main()->Owner();
    const Vec3 off = EulerAngles(LookRotation(point - eye.Position())) - EulerAngles(eye.Rotation());
    // Folds the turn into -180 to 180 degrees, so that a difference of 350 becomes -10 and the
    // view takes the short way round.
    const Vec2 degrees{std::remainder(off.y, 360.f), -off.x};
    if (glm::length(degrees) < withinDegrees) return true;
    // A drag on a dialog that has just come up would press its buttons.
    if (!CanLookRound()) throw std::runtime_error("Something stands before the view.");
    // The clamp keeps the end of the drag on the screen. 8 degrees ask for 20 pixels; on a screen
    // 800 wide, 180 degrees ask for 450 but get 360, and later calls make up the rest.
    Drag(middle, middle + glm::clamp(degrees / kGuessedDegreesPerPixel, -middle * 0.9f, middle * 0.9f));
    game.RunFor(0.3);
    // False even if this drag was right: only the next call measures where it led.
    return false;
}

void Player::AimAt(Vec3 point, float withinDegrees) {
    for (int drags = 0; drags < kMostDrags; ++drags) {
        if (CorrectAim(point, withinDegrees)) return;
    }
    throw std::runtime_error("Dragging does not turn the view.");
}

void Player::AimAt(const Object& object) { AimAt(object.Get<Collider>()->WorldBounds().Center()); }

void Player::AimAtGuest() { AimAt(Guest().Owner().Position() + kUp * 1.35f); }

void Player::Act(std::string_view control, Key key) {
    // With touch the control itself is tapped. With keys it must merely show first, so a key isn't
    // pressed before its action is on offer.
    if (hands == Hands::Touch) return Tap(control);
    game.AwaitShown(control);
    Press(key);
}

void Player::Throw() {
    Act("Throw", Key::E);
    // Until the aim is back.
    game.RunFor(0.6);
}

void Player::FocusOn(std::string_view name) {
    const Ref<Object> target = InView(name);
    AimAt(*target);
    // Aiming takes frames, in which a dialog or a restart may have taken the desk away.
    if (!target) throw std::runtime_error(fmt::format("\"{}\" went while the player aimed at it.", name));
    const Ref<IInteractable> wanted = target->Get<IInteractable>();
    // Being aimed at isn't enough: the interaction handler must have taken up this very object.
    // The handler is looked up at each try, as there may be none for a while.
    game.Await(
        fmt::format("\"{}\" to be in focus", name),
        [&] {
            const Ref<InteractionHandler> aim = InteractionHandler::Instance();
            return aim && aim->Focused() == wanted;
        },
        2);
}

void Player::InteractWith(std::string_view name) {
    FocusOn(name);
    Interact();
}

NpcHotelViolationsHandler& Player::AwaitGuest() {
    game.Await("a guest at the desk", IsGuestWaiting);
    return Guest();
}

void Player::OpenCloseUp() {
    AimAtGuest();
    Interact();
    game.AwaitShown("Close-up");
}

void Player::TakeCarriedItem() {
    InteractWith("X-ray");
    // The index is that of the current guest, and the item is aimed at only after the X-ray has
    // been used.
    AimAt(*Guest().dangerousItems[Guest().DangerousItemId]);
    Use();
    Throw();
}

void Player::EmptyBag() {
    InteractWith("Bag");
    const Ref<DangerousBagHandler> view = FindComponent<DangerousBagHandler>();
    InteractWith(view->gb[Guest().DangerousLuggageId]->name);
    game.Await("the item to be gone", [] { return !Guest().hotelRules.isDangerousLuggage; });
    // The wait takes frames in which the bag's view may have gone, so it is checked again before
    // its scanner is used.
    if (!view) throw std::runtime_error("The scanned bag went while the player emptied it.");
    InteractWith(view->luggageScanner->name);
}

void Player::UseOnGuest(std::string_view tool) {
    // The tool comes first, since picking it needs the aim that is then turned to the guest.
    InteractWith(tool);
    AimAtGuest();
    Use();
}

void Player::SpraySmell() {
    UseOnGuest("Spray");
    // Use may take a while to work, so the tool is kept in hand until the flag has cleared.
    game.Await("the smell to go", [] { return !Guest().hotelRules.isSmelling; });
    Throw();
}

void Player::WipeNose() {
    UseOnGuest("Cloth");
    Throw();
}

void Player::Deflate() {
    UseOnGuest("Needle");
    game.Await("the guest to deflate", [] { return !Guest().hotelRules.isFat; });
    Throw();
}

void Player::Dress() {
    // Works through buttons in the close-up, so there is no tool to throw at the end.
    OpenCloseUp();
    Tap("Clothes");
    game.Await("the guest to be dressed", [] { return !Guest().hotelRules.isInUnderwear; });
    Tap("Back");
    game.RunFor(0.6);
}

void Player::ClearViolations() {
    constexpr std::pair<bool HotelRules::*, void (Player::*)()> kRemedies[] = {
        {&HotelRules::isHavingDangerousItem, &Player::TakeCarriedItem},
        {&HotelRules::isDangerousLuggage, &Player::EmptyBag},
        {&HotelRules::isFat, &Player::Deflate},
        {&HotelRules::isSmelling, &Player::SpraySmell},
        {&HotelRules::isRunnyNose, &Player::WipeNose},
        {&HotelRules::isInUnderwear, &Player::Dress},
    };
    for (const auto& [rule, remedy] : kRemedies) {
        // Each flag is read just before its turn, so a violation that is gone by then is skipped.
        // A guest with isFat and isRunnyNose set gets Deflate, then WipeNose.
        if (Guest().hotelRules.*rule) (this->*remedy)();
    }
}
