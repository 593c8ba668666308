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

// Shared by everyone: the last writer wins.
float Scale();
void SetScale(float scale);

std::uint64_t FrameCount();

// Called by the runtime as a frame begins.
void Advance(double realSeconds, bool suspended);

}  // namespace Time
