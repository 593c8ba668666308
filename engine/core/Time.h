#pragma once

#include <cstdint>

// The two clocks, in seconds. Both stand still within a frame.
namespace Time {

// Game time: real time multiplied by the time scale. A frame's share is capped, so a stall teleports nothing, and it
// is zero while the game is suspended.
float Delta();
double Now();

float RealDelta();
double RealNow();

// The scale in force: while anything holds the game, the stillest of the holds; otherwise the one last set.
float Scale();
// The pace of the running game, which a scene sets as it starts. Holds stand above it, whatever is set meanwhile.
void SetScale(float scale);
// Whether a pause, a panel or a cover holds the game, so that the player's actions must not reach the world.
bool IsHeld();

std::uint64_t FrameCount();

// Called by the runtime as a frame begins.
void Advance(double realSeconds, bool suspended);

}  // namespace Time

// One holder's claim on the time scale: a pause, a panel that stops play, a loader over the whole game. Several may
// stand at once, and each gives back its own only, so that a resume lets the game run only once nothing else holds it.
// Destroying the holder gives it back, and a copy of the holder, as of a component in a template, holds nothing.
class TimeHold {
public:
    TimeHold() = default;
    TimeHold(const TimeHold& /*other*/) {}
    TimeHold& operator=(const TimeHold&) = delete;
    ~TimeHold() { Release(); }

    // Takes the hold, or changes its scale.
    void Hold(float scale);
    void Release();
    bool IsHeld() const { return id != 0; }

private:
    std::uint64_t id = 0;
};
