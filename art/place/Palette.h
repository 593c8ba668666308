/*
 * Holds compile-time constants and nothing else: plain colours made from hex codes, and a few
 * ready Paints that carry their finish with them. Source files pull the namespace in whole with a
 * using-directive, so a new name here can clash with one of theirs.
 */
#pragma once

#include "art/shapes/Shape.h"

// The paints of the hotel, its street and its props.
namespace art::palette {

inline constexpr Color kCream = Rgb(0xfbeacb), kIvory = Rgb(0xfff9ec), kSand = Rgb(0xe6c9a0);
inline constexpr Color kTeal = Rgb(0x17939a), kDeepTeal = Rgb(0x0d5560), kMint = Rgb(0x8fdcc8);
inline constexpr Color kCrimson = Rgb(0xcf2638), kWine = Rgb(0x8e1830), kCoral = Rgb(0xf5785f), kPink = Rgb(0xff9db8);
inline constexpr Color kOrange = Rgb(0xf7962e), kLemon = Rgb(0xffd740), kLilac = Rgb(0xb79be6), kPlum = Rgb(0x7a45b5);
inline constexpr Color kSkyBlue = Rgb(0x72bdf0), kBlue = Rgb(0x3676d9), kNavy = Rgb(0x243562);
inline constexpr Color kLime = Rgb(0x9fd64a), kLeaf = Rgb(0x4caf4a), kDeepLeaf = Rgb(0x1f7345), kSnot = Rgb(0xc4f53c);
inline constexpr Color kHoney = Rgb(0xd99a55), kWalnut = Rgb(0x7d4a2b), kTerracotta = Rgb(0xd06a43);
inline constexpr Color kStone = Rgb(0xcfc6bd), kSlate = Rgb(0x5c667d), kCharcoal = Rgb(0x2b2f3c);

// These are Paints, not Colors; code that wants just the hue takes the color member, as the axe
// head does to shade kSteel.
inline constexpr Paint kBrass{Rgb(0xf2b838), 0.9f, 0.12f};
inline constexpr Paint kSteel{Rgb(0xd3dce6), 0.9f, 0.08f};
inline constexpr Paint kLampLight = Glowing(Rgb(0xffeaa0));

}  // namespace art::palette
