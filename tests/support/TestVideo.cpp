/*
 * Encodes a clip of evenly filled pictures that brighten step by step.
 */
#include "tests/support/TestVideo.h"

#include <algorithm>

#include "engine/video/VideoWriter.h"

std::string TestVideo(double seconds) {
    constexpr int kPicturesPerSecond = 10;
    // The cast drops a partial picture: 0.25 seconds gives 2.
    const int pictures = static_cast<int>(seconds * kPicturesPerSecond);
    Bitmap picture(64, 36);
    VideoWriter writer(picture.width, picture.height, kPicturesPerSecond);
    for (int index = 0; index < pictures; ++index) {
        // Of 10 pictures, the last gets 255 * 9 / 10 = 229.
        std::ranges::fill(picture.bytes, 255 * index / pictures);
        writer.Add(picture);
    }
    return writer.Finish();
}
