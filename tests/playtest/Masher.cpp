/*
 * A random player for the headless game: it sends keys, touches and gamepad input, aims at things
 * in the desk scene and disturbs the simulated services. Launch picks a starting point, and Mash
 * then draws moves from a weighted urn, with a random number of frames between them, until its
 * time is up or the game quits. Moves may leave keys or fingers down on purpose, and LetGo
 * releases them all at the end of each bout. avoidsPause, drawn once per bout, restrains several
 * of the moves.
 */
#include "tests/playtest/Masher.h"

#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Rendering.h"
#include "engine/ui/PointerHandler.h"
#include "game/player/Interfaces.h"
#include "game/tools/TollmereGameManager.h"
#include "platform/ads/AdMobStandIn.h"
#include "platform/ads/GadsmeStandIn.h"
#include "platform/ads/LevelPlayStandIn.h"
#include "platform/analytics/FirebaseStandIn.h"
#include "platform/backend/BuiltInBackend.h"
#include "platform/consent/ConsentStandIn.h"
#include "scenes/Catalogue.h"

using namespace platform;
using Phase = PointerEvent::Phase;

namespace {

// Upper bounds, themselves excluded. The moves draw from these ranges and LetGo releases the same
// ones, so an input added to one side must be covered by the other.
constexpr int kScancodes = 232, kGamepadButtons = 7, kFingers = 3;
// Repeated entries act as weights here and in the lists below: F and Q come up twice as often as
// E.
constexpr Key kActionKeys[] = {Key::F, Key::F, Key::Q, Key::Q, Key::E};
constexpr Key kOtherBoundKeys[] = {Key::W,    Key::A,     Key::S,     Key::D,     Key::Up,     Key::Down,
                                   Key::Left, Key::Right, Key::Space, Key::Enter, Key::Escape, Key::LeftShift};
constexpr std::string_view kDecisions[] = {"Admit", "Admit", "Refuse", "Guard"};
constexpr double kFrameSeconds[] = {1.0 / 120, 1.0 / 60, 1.0 / 30, 1.0 / 30, 1.0 / 20, 1.0 / 10};

std::vector<Ref<Object>> FindAll(const std::function<bool(const Object&)>& matches) {
    std::vector<Ref<Object>> found;
    FindObject([&](const Object& object) {
        if (matches(object)) found.push_back(const_cast<Object&>(object));
        // Never accepting an object makes the search go through all of them.
        return false;
    });
    return found;
}

}  // namespace

void Masher::Launch() {
    const std::vector<std::string> scenes = scenes::StartableScenes();
    if (Chance(0.15f)) {
        game.BeginOnboarding();
    } else {
        // The first scene gets half of these launches, plus its share of the random picks.
        game.Launch(Chance(0.5f) ? scenes.front() : rng.Pick(scenes));
    }
    if (Chance(0.6f)) UpsetTheWorld();
}

void Masher::Mash(double seconds) {
    struct Move {
        int weight;
        void (Masher::*make)();
    };
    constexpr Move kMoves[] = {
        {24, &Masher::PressAction},   {24, &Masher::PressAnyKey},    {12, &Masher::UseGamepad},
        {40, &Masher::MoveAnyFinger}, {20, &Masher::TapAnyControl},  {30, &Masher::InteractWithAnything},
        {12, &Masher::UseOnGuest},    {10, &Masher::Wait},           {6, &Masher::ChangeMind},
        {2, &Masher::GoToBackground}, {2, &Masher::ChangeFrameRate}, {2, &Masher::UpsetTheWorld},
        {1, &Masher::Draw},
    };
    // Each bout has favourites of its own, which reaches further than one even mixture does.
    std::vector<void (Masher::*)()> urn;
    // A weight of 24 puts 1 to 48 tickets in the urn and a weight of 1 puts in 1 or 2. Since the
    // least is one, no move is ever shut out of a bout.
    for (const Move& move : kMoves) urn.insert(urn.end(), rng.Range(1, 2 * move.weight + 1), move.make);

    // Most of the pause screen's buttons leave the shift, so most bouts stay away from it.
    avoidsPause = Chance(0.6f);

    for (const double end = Time::RealNow() + seconds; Time::RealNow() < end && !Application::IsQuitting();) {
        (this->*rng.Pick(urn))();
        // Often none, so that several things happen in one frame.
        game.Step(rng.Range(0, 3));
    }
    LetGo();
}

void Masher::PressAction() {
    const Key key = rng.Pick(kActionKeys);
    game.host->Send(KeyEvent{key, true});
    game.host->Send(KeyEvent{key, false});
}

void Masher::PressAnyKey() {
    const Key key = Chance(0.7f) ? rng.Pick(kOtherBoundKeys) : static_cast<Key>(rng.Range(0, kScancodes));
    // Escape is held back only while the pause button can be reached, so it can still go to other
    // screens. The check comes after the draw because the random scancodes include Escape as well.
    if (key == Key::Escape && avoidsPause && Reachable("Pause")) return;
    game.host->Send(KeyEvent{key, true});
    // One press in five stays down, until a later release of that key or LetGo.
    if (Chance(0.8f)) game.host->Send(KeyEvent{key, false});
}

void Masher::UseGamepad() {
    // Press and release are drawn independently, so a button may be released without having been
    // pressed.
    game.host->Send(GamepadButtonEvent{static_cast<GamepadButton>(rng.Range(0, kGamepadButtons)), Chance(0.5f)});
    const Vec2 tilt{rng.Range(-1.f, 1.f), rng.Range(-1.f, 1.f)};
    game.host->Send(GamepadStickEvent{static_cast<GamepadStick>(rng.Range(0, 2)), Chance(0.5f) ? tilt : Vec2()});
}

// In any order: a finger may land twice, or lift without having landed.
void Masher::MoveAnyFinger() {
    game.host->Send(PointerEvent{static_cast<Phase>(rng.Range(0, 3)), Chance(0.3f) ? AnyControl() : AnyPoint(),
                                 rng.Range(PointerEvent::kMouse, kFingers)});
    if (Chance(0.1f)) game.host->Send(WheelEvent{rng.Range(-5.f, 5.f)});
}

void Masher::TapAnyControl() {
    // At times with two fingers on two controls at once.
    for (int finger = Chance(0.2f); finger >= 0; --finger) {
        const Vec2 point = AnyControl();
        for (const Phase phase : {Phase::Down, Phase::Up}) game.host->Send(PointerEvent{phase, point, finger});
    }
}

// Two presses in frames running, the second before what the first asked for has been carried out: the same key again,
// or a tap on whatever the first one has brought up.
void Masher::ChangeMind() {
    const Key key = rng.Pick(kOtherBoundKeys);
    const bool usesKeys = Chance(0.5f) && !(key == Key::Escape && avoidsPause && Reachable("Pause"));
    for (int press = 0; press < 2; ++press) {
        if (usesKeys) {
            game.host->Send(KeyEvent{key, true});
            game.host->Send(KeyEvent{key, false});
        } else {
            TapAnyControl();
        }
        // The frame between the presses lets the second tap choose among the controls that are
        // there by then.
        game.Step();
    }
}

void Masher::InteractWithAnything() {
    const auto things = FindAll([](const Object& each) {
        return each.Get<IInteractable>() && each.Get<Collider>() && each.Get<Collider>()->IsEnabled();
    });
    if (things.empty()) return TapAnyControl();
    // The named decision may not exist at the moment. The reference is then empty, aiming is
    // skipped and F goes to whatever is in view.
    const Ref<Object> target = Chance(0.3f) ? FindNamed(rng.Pick(kDecisions)) : rng.Pick(things);
    if (Chance(0.5f)) game.player.Press(Key::E);
    if (target) AimRoughlyAt(*target);
    game.player.Press(Key::F);
}

void Masher::UseOnGuest() {
    const Ref<Object> guest = CurrentGuest();
    if (!guest) return;
    AimRoughlyAt(*guest);
    game.player.Press(rng.Pick(kActionKeys));
}

void Masher::Wait() { game.RunFor(rng.Range(0.f, Chance(0.1f) ? 8.f : 1.5f)); }

void Masher::GoToBackground() {
    game.host->inBackground = true;
    game.RunFor(rng.Range(0.f, 3.f));
    // The user may be away for days, or set the clock back.
    if (Chance(0.3f)) game.host->unixSeconds += rng.Range(-1.f, 3.f) * 24 * 60 * 60;
    game.host->inBackground = false;
}

// After one frame that stalls.
void Masher::ChangeFrameRate() {
    game.host->frameSeconds = rng.Range(0.f, 2.f);
    game.Step();
    game.host->frameSeconds = rng.Pick(kFrameSeconds);
}

void Masher::UpsetTheWorld() {
    // One failure rate and one jitter are shared by all the scripts, so a bad spell hits every
    // service alike. Each call draws everything afresh and may therefore also bring better
    // conditions.
    const float failureRate = rng.Range(0.f, 0.6f), jitter = rng.Range(0.f, 6.f);
    PerRun<AdMobStandIn>().script.MakeErratic(failureRate, jitter);
    PerRun<LevelPlayStandIn>().script.MakeErratic(failureRate, jitter);
    FirebaseStandIn& firebase = PerRun<FirebaseStandIn>();
    for (Script* script : {&firebase.dependencies, &firebase.fetch, &firebase.activate, &PerRun<GadsmeStandIn>().fill,
                           &PerRun<ConsentStandIn>().load}) {
        script->failureRate = failureRate;
        script->jitter = jitter;
    }
    PerRun<ConsentStandIn>().gdprApplies = Chance(0.5f);

    BuiltInBackend& backend = BuiltInBackend::Current();
    // The first health value gets six draws in ten; the rest are spread over the other three.
    backend.health = static_cast<BuiltInBackend::Health>(Chance(0.6f) ? 0 : rng.Range(1, 4));
    if (Chance(0.2f)) backend.StallFor(rng.Range(0.f, 40.f));
    game.host->online = Chance(0.85f);
}

void Masher::Draw() { Rendering::DrawFrame(); }

// Releases go out for every input, pressed or not, so nobody has to keep track of what is down.
// The last step lets the game take them in. Disturbances from UpsetTheWorld stay in force.
void Masher::LetGo() {
    HeadlessHost& host = *game.host;
    host.frameSeconds = 1.0 / 30;
    for (int key = 0; key < kScancodes; ++key) host.Send(KeyEvent{static_cast<Key>(key), false});
    for (int button = 0; button < kGamepadButtons; ++button) {
        host.Send(GamepadButtonEvent{static_cast<GamepadButton>(button), false});
    }
    for (const GamepadStick stick : {GamepadStick::Left, GamepadStick::Right}) host.Send(GamepadStickEvent{stick, {}});
    for (int finger = PointerEvent::kMouse; finger < kFingers; ++finger) host.Send(PointerEvent{Phase::Up, {}, finger});
    game.Step();
}

// The target must have a collider. Aiming stops when CorrectAim reports success or after four
// drags, and the callers press their key either way.
void Masher::AimRoughlyAt(const Object& target) {
    const Vec3 point = target.Get<Collider>()->WorldBounds().Center();
    // A restart or a dialog may take the desk away between two drags.
    for (int drags = 0; drags < 4 && SceneManager::ActiveName() == "GamePlay" && Reachable("Pause") && CanLookRound();
         ++drags) {
        if (game.player.CorrectAim(point)) return;
    }
}

// A drag may leave the window.
Vec2 Masher::AnyPoint() { return Vec2{rng.Range(-0.1f, 1.1f), rng.Range(-0.1f, 1.1f)} * Vec2(game.host->ScreenSize()); }

Vec2 Masher::AnyControl() {
    const auto controls = FindAll([this](const Object& each) {
        return each.Get<PointerHandler>() && !(avoidsPause && each.name == "Pause") && Reachable(each);
    });
    // Reachable can be dereferenced here because the filter has just required it and no frame has
    // passed since. With no control in reach, any point will do.
    return controls.empty() ? AnyPoint() : *Reachable(*rng.Pick(controls));
}
