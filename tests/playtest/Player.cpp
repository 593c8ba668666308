/*
 * Turns taps, drags and key strokes into events for the headless host and steps the game so that
 * it sees them. A named tap waits in Await, then goes through Drag, as does a tap at a point. What
 * can't be reached in time ends in the exception that Await throws.
 */
#include "tests/playtest/Player.h"

#include "engine/core/Application.h"
#include "tests/playtest/Playthrough.h"

namespace {

constexpr double kPatienceSeconds = 20;

}  // namespace

void Player::Tap(std::string_view name) {
    // Like a person, it lets a panel come to rest first.
    std::optional<Vec2> seen;
    // True once two looks in a row find the control less than 1 apart. A look that misses it
    // empties `seen`, so the count starts anew. Success leaves `seen` filled, which the tap below
    // relies on.
    const auto isSteady = [&] {
        const std::optional<Vec2> before = std::exchange(seen, Reachable(name));
        return seen && before && glm::distance(*seen, *before) < 1;
    };
    game.Await(fmt::format("a control \"{}\" that can be tapped", name), isSteady, kPatienceSeconds);
    Tap(*seen);
}

void Player::TapTogether(std::string_view first, std::string_view second) {
    game.Await(
        fmt::format("controls \"{}\" and \"{}\" that can be tapped", first, second),
        [&] { return Reachable(first) && Reachable(second); }, kPatienceSeconds);
    const Vec2 points[] = {*Reachable(first), *Reachable(second)};
    for (const PointerEvent::Phase phase : {PointerEvent::Phase::Down, PointerEvent::Phase::Up}) {
        for (int finger = 0; finger < 2; ++finger) game.host->Send(PointerEvent{phase, points[finger], finger});
        game.Step();
    }
}

void Player::Drag(Vec2 from, Vec2 to) {
    using Phase = PointerEvent::Phase;
    const int pointer = hands == Hands::Touch ? 0 : PointerEvent::kMouse;
    // Each event gets its own frame. From x 100 to 200 the pointer goes down at 100, moves to 150
    // and 200, and lifts at 200.
    for (const auto& [phase, share] :
         {std::pair{Phase::Down, 0.f}, {Phase::Move, 0.5f}, {Phase::Move, 1.f}, {Phase::Up, 1.f}}) {
        game.host->Send(PointerEvent{phase, Lerp(from, to, share), pointer});
        game.Step();
    }
}

void Player::Hold(Key key, double seconds) {
    game.host->Send(KeyEvent{key, true});
    game.Step();
    game.RunFor(seconds);
    game.host->Send(KeyEvent{key, false});
    game.Step();
}

void Player::Strike(Key key) {
    game.host->Send(KeyEvent{key, true});
    // No step between the two, so both reach the same frame.
    game.host->Send(KeyEvent{key, false});
    game.Step();
}

void Player::LeaveTheApp(double seconds) {
    game.host->inBackground = true;
    game.RunFor(seconds);
    game.host->inBackground = false;
    game.Step();
}

void Player::CloseAd() {
    Tap("CloseAd");
    game.Await("the game to go on", [] { return !Application::IsSuspended(); });
}
