#pragma once

#include <optional>
#include <string>

#include "engine/video/VideoWriter.h"
#include "platform/backend/Easel.h"

namespace platform {

struct Storyboard {
    // Paints the game as it looks after so many seconds of play.
    void (*play)(Easel& easel, float seconds);
    std::string_view title, slogan;
    Color cardColor, titleColor;
};

// The video of an invented game, in the making: some seconds of play, and then a card with its title.
class Trailer {
public:
    explicit Trailer(const Storyboard& shown);

    // Adds one picture. With the last one it gives the file's content.
    std::optional<std::string> Advance();

private:
    void PaintCard(float seconds);

    const Storyboard& storyboard;
    Easel easel;
    VideoWriter writer;
    int pictures = 0;
};

// Rises from 0 to 1 as `progress` does, overshooting on the way.
float Spring(float progress);

}  // namespace platform
