#pragma once

#include "engine/render/Mesh.h"

// Bags and their scanner. Each stands on its origin and shows the officer its -z side.
namespace art {

// A belt along x, with the tunnel and the screen over its -x end. The two boxes leave the open end of the belt free.
MeshPtr Scanner();
inline constexpr Bounds kScannerTable{{-0.85f, 0, -0.3f}, {0.85f, 0.9f, 0.3f}};
inline constexpr Bounds kScannerTunnel{{-0.85f, 0.9f, -0.36f}, {-0.08f, 1.9f, 0.36f}};
// Where a bag, or the scanned bag, stands on the belt.
inline constexpr Vec3 kScannerBagSpot{0.4f, 0.9f, 0};
// A dark screen for the status text. Its centre lies just before the glass.
inline constexpr Vec3 kScannerScreenCenter{-0.46f, 1.67f, -0.16f};
inline constexpr Vec2 kScannerScreenSize{0.7f, 0.36f};

inline constexpr int kBagCount = 3;
inline constexpr Vec3 kBagSize{0.62f, 0.5f, 0.26f};
MeshPtr Bag(int index);

// A case as the scanner sees it: open towards the officer and glowing blue, with its harmless contents in outline.
MeshPtr ScannedBag();
// Where the centre of a luggage item goes.
inline constexpr Vec3 kScannedItemSpot{0, 0.28f, -0.1f};

}  // namespace art
