/*
 * A plain colour value with channel-by-channel helpers, usable at compile time. None of them
 * clamps, so results may leave the range 0 to 1.
 */
#pragma once

#include <cstdint>

// A colour as a colour picker shows it: sRGB channels from 0 to 1, and straight alpha.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Darker below 1, brighter above.
    constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }

    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr bool operator==(Color, Color) = default;
};

constexpr Color Rgb(std::uint32_t hex, float alpha = 1) {
    // 0xFF8000 gives red 1, green 128 / 255 or about 0.5, and blue 0. Bits above the lowest 24 are
    // ignored.
    return {(hex >> 16 & 255) / 255.f, (hex >> 8 & 255) / 255.f, (hex & 255) / 255.f, alpha};
}

constexpr Color Lerp(Color from, Color to, float fraction) {
    const auto mix = [fraction](float x, float y) { return x + (y - x) * fraction; };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
// Black underneath: halfway from here to white is a half-transparent grey, whereas
// kWhite.WithAlpha(0) would stay white.
inline constexpr Color kClear{0, 0, 0, 0};
