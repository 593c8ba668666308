#pragma once

#include <cstdint>
#include <vector>

// Pixels in memory: 8-bit sRGB with straight alpha, in rows from the top.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int columns, int rows, int bytesPerPixel = 4)
        : width(columns), height(rows), channels(bytesPerPixel), bytes(std::size_t(columns) * rows * bytesPerPixel) {}

    std::uint8_t* At(int x, int y) { return &bytes[(std::size_t(y) * width + x) * channels]; }
    const std::uint8_t* At(int x, int y) const { return &bytes[(std::size_t(y) * width + x) * channels]; }

    int width = 0, height = 0;
    int channels = 4;  // 1 (a mask), 3 (RGB) or 4 (RGBA).
    std::vector<std::uint8_t> bytes;
};
