/*
 * Turns a line of text into solid rounded letters, centred on the origin. Each letter is drawn at
 * unit height from capsules, a ring or a tube, then set after the one before by its measured
 * width, and the finished line is centred and scaled.
 */
#include "art/place/Lettering.h"

#include "art/shapes/Solids.h"

namespace art {
namespace {

constexpr float kStroke = 0.105f, kGap = 0.36f, kSpace = 0.5f;

// Each is 1 tall, and starts at x = 0.
Shape Letter(char letter, int sides) {
    const auto strokes = [sides](std::initializer_list<Contour> lines) {
        Shape drawn;
        for (const Contour& line : lines) {
            for (std::size_t i = 1; i < line.size(); ++i)
                drawn += Capsule({line[i - 1], 0}, {line[i], 0}, kStroke, sides);
        }
        return drawn;
    };
    const Path bowl{{0, 1, 0}, {0.3f, 0.99f, 0}, {0.54f, 0.73f, 0}, {0.3f, 0.47f, 0}, {0, 0.46f, 0}};
    // Only these capitals are drawn; any other character gives an empty shape, so a new text may
    // need new cases.
    switch (letter) {
        case 'E': return strokes({{{0.5f, 1}, {0, 1}, {0, 0}, {0.5f, 0}}, {{0, 0.52f}, {0.4f, 0.52f}}});
        case 'H': return strokes({{{0, 0}, {0, 1}}, {{0.62f, 0}, {0.62f, 1}}, {{0, 0.52f}, {0.62f, 0.52f}}});
        case 'L': return strokes({{{0, 1}, {0, 0}, {0.46f, 0}}});
        case 'M': return strokes({{{0, 0}, {0, 1}, {0.4f, 0.34f}, {0.8f, 1}, {0.8f, 0}}});
        case 'O':
            return Torus(0.5f, kStroke * 1.1f, sides * 8 / 3, sides)
                .Turned(90, 0, 0)
                .Scaled({0.8f, 1.02f, 1})
                .At(0.4f, 0.5f, 0);
        case 'R':
            return strokes({{{0, 0}, {0, 1}}, {{0.26f, 0.45f}, {0.56f, 0}}}) +
                   Tube(Curve(bowl, sides / 2), kStroke, sides);
        case 'T': return strokes({{{0, 1}, {0.68f, 1}}, {{0.34f, 0}, {0.34f, 1}}});
        default: return {};
    }
}

}  // namespace

Shape Lettering(std::string_view text, float height, int sides, float extraGap) {
    Shape line;
    float pen = 0;
    for (const char letter : text) {
        if (letter == ' ') {
            pen += kSpace;
            continue;
        }
        // The width is measured to the middle of the last stroke, hence the subtracted radius. A T
        // ends at 0.68 and moves the pen by 0.68 + 0.36 * 0.8 = 0.968, before extraGap, which is
        // in units of the letter height.
        const Shape drawn = Letter(letter, sides);
        line += drawn.At(pen, 0, 0);
        // These two leave room under and over their arms.
        pen += drawn.Extent().max.x - kStroke + extraGap + kGap * (letter == 'T' || letter == 'L' ? 0.8f : 1);
    }
    // The backs of the letters lie against their board.
    line = line.Where([](Vec3, Vec3 normal) { return normal.z < 0.6f; });
    // Centring comes before scaling, so the middle stays at the origin. The height counts between
    // stroke centres; the strokes add about a tenth above and below.
    return line.At(-line.Extent().Center()).Scaled(height);
}

}  // namespace art
