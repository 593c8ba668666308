#pragma once

// The ground plan, in metres. The pavement is at y = 0, and the street runs along z.
namespace art::plan {

inline constexpr float kHotelFront = 5, kHotelSouth = -14.5f, kHotelNorth = 30.5f;
inline constexpr float kDoorZ = 5, kDoorWidth = 2.4f, kDoorHeight = 2.7f;
inline constexpr float kLobbyDepth = 6, kLobbyWidth = 7;

inline constexpr float kLineX = -2, kLineHead = 4, kLineEnd = 28;

inline constexpr float kKerb = -5, kFarKerb = -12, kShopFronts = -14.5f, kRoadLevel = -0.12f;
// At both ends the road turns away behind the shops, which hide where the cars come from.
inline constexpr float kShopsSouth = -29, kShopsNorth = 43;
inline constexpr float kRoadWidth = kKerb - kFarKerb, kFarPavement = kFarKerb - kShopFronts;
inline constexpr float kRoadSouth = kShopsSouth - kFarPavement - kRoadWidth;
inline constexpr float kRoadNorth = kShopsNorth + kFarPavement + kRoadWidth;
inline constexpr float kSideStreetEnd = -34;

}  // namespace art::plan
