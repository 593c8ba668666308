#pragma once

#include <string_view>

namespace Layer {

inline constexpr int Player = 3;
// What the player holds, and the guard while he is at work: the aim passes through it.
inline constexpr int PlayerHands = 6;
inline constexpr int Npc = 7;
inline constexpr int Props = 8;
// A guest's carried items, while the x-ray shows them and while it does not.
inline constexpr int RevealedItems = 10;
inline constexpr int ConcealedItems = 12;

}  // namespace Layer

namespace Tag {

inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view Npc = "Npc";
inline constexpr std::string_view DangerousItem = "DangerousItem";

}  // namespace Tag
