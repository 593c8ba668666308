#pragma once

// How finely the world is drawn.
namespace Quality {

inline constexpr int kHigh = 0, kMedium = 1, kLow = 2;

int Level();
// A level that does not exist becomes the nearest that does.
void SetLevel(int level);

}  // namespace Quality
