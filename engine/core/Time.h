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

// The scale in force: the one held, if any, or else the one last set. Whoever sets it last wins.
float Scale();
void SetScale(float scale);
// A cover over the whole game holds game time at its own scale while it stands, whatever is set meanwhile. Letting go
// brings back the scale last set, so that a game paused before or under the cover is still paused after it.
void HoldScale(float scale);
void ReleaseScale();

std::uint64_t FrameCount();

// Called by the runtime as a frame begins.
void Advance(double realSeconds, bool suspended);

}  // namespace Time
