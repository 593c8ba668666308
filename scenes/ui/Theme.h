#pragma once

#include "engine/core/Color.h"

// The colours and sizes of the whole interface. Sizes are canvas units, of which a window shows 1280 by 720 or more.
namespace scenes::theme {

inline constexpr Color kNight = Rgb(0x06232b);
inline constexpr Color kDeepTeal = Rgb(0x0c3f4a);
inline constexpr Color kTeal = Rgb(0x14606b);
inline constexpr Color kLightTeal = Rgb(0x2f9aa3);
inline constexpr Color kCream = Rgb(0xfff4dc);
inline constexpr Color kMuted = Rgb(0xa9d3d1);  // Text of the second rank.
inline constexpr Color kInk = Rgb(0x4a2c05);    // Text on gold and on cream.
inline constexpr Color kGold = Rgb(0xffc53d);
inline constexpr Color kGood = Rgb(0x4cc764);
inline constexpr Color kBad = Rgb(0xf2564b);
inline constexpr Color kGem = Rgb(0x6fe0ff);
inline constexpr Color kBackdrop = kNight.WithAlpha(0.68f);
inline constexpr Color kSunken = kNight.WithAlpha(0.38f);
// Behind what stands directly over the world.
inline constexpr Color kGlass = kNight.WithAlpha(0.88f);

inline constexpr float kHugeText = 64, kTitleText = 38, kButtonText = 28, kBodyText = 25, kSmallText = 19;

inline constexpr float kMargin = 24;  // From the window's edge.
inline constexpr float kGap = 16;
inline constexpr float kButtonGap = 22;  // Between buttons in a column, whose lips hang below them.
inline constexpr float kPadding = 32;
inline constexpr float kPanelRadius = 30, kCardRadius = 18;
inline constexpr float kFinger = 72;  // The height of a button.
// Nothing stands this close to the bottom edge: the banner ad goes there.
inline constexpr float kBannerHeight = 60;

// The order of the canvases, from the bottom up.
enum SortOrder { kScreenOrder = 0, kDialogOrder = 10, kServiceOrder = 20, kFaderOrder = 100 };

}  // namespace scenes::theme
