#pragma once

#include <memory>
#include <string>

#include "engine/render/Bitmap.h"

// Encodes pictures, one at a time, into a silent MP4 file in memory.
class VideoWriter {
public:
    // The width is a multiple of 16 and the height is even.
    VideoWriter(int width, int height, int picturesPerSecond);
    ~VideoWriter();

    // RGBA, of the video's size.
    void Add(const Bitmap& picture);
    // The file's content. Nothing may be added afterwards.
    std::string Finish();

private:
    struct State;
    std::unique_ptr<State> state;
};
