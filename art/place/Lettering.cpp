#include "art/place/Lettering.h"

#include <map>

#include "art/shapes/Solids.h"

namespace art {
namespace {

constexpr float kStroke = 0.105f, kGap = 0.36f, kSpace = 0.5f;

Shape Strokes(std::initializer_list<Outline> strokes) {
    Shape letter;
    for (const Outline& stroke : strokes) {
        for (std::size_t i = 1; i < stroke.size(); ++i)
            letter += Capsule({stroke[i - 1], 0}, {stroke[i], 0}, kStroke, 6);
    }
    return letter;
}

// Each is 1 tall, and starts at x = 0.
const Shape& Letter(char letter) {
    static const std::map<char, Shape> letters{
        {'E', Strokes({{{0.5f, 1}, {0, 1}, {0, 0}, {0.5f, 0}}, {{0, 0.52f}, {0.4f, 0.52f}}})},
        {'H', Strokes({{{0, 0}, {0, 1}}, {{0.62f, 0}, {0.62f, 1}}, {{0, 0.52f}, {0.62f, 0.52f}}})},
        {'L', Strokes({{{0, 1}, {0, 0}, {0.46f, 0}}})},
        {'M', Strokes({{{0, 0}, {0, 1}, {0.4f, 0.34f}, {0.8f, 1}, {0.8f, 0}}})},
        {'O', Torus(0.5f, kStroke * 1.1f, 16).Turned(90, 0, 0).Scaled({0.8f, 1.02f, 1}).At(0.4f, 0.5f, 0)},
        {'R', Strokes({{{0, 0}, {0, 1}}, {{0.26f, 0.45f}, {0.56f, 0}}}) +
                  Tube(Curve({{0, 1, 0}, {0.3f, 0.99f, 0}, {0.54f, 0.73f, 0}, {0.3f, 0.47f, 0}, {0, 0.46f, 0}}, 3),
                       kStroke)},
        {'T', Strokes({{{0, 1}, {0.68f, 1}}, {{0.34f, 0}, {0.34f, 1}}})},
    };
    return letters.at(letter);
}

}  // namespace

Shape Lettering(std::string_view text, float height) {
    Shape line;
    float pen = 0;
    for (const char letter : text) {
        if (letter == ' ') {
            pen += kSpace;
            continue;
        }
        line += Letter(letter).At(pen, 0, 0);
        // These two leave room under and over their arms.
        pen += Letter(letter).Extent().max.x - kStroke + kGap * (letter == 'T' || letter == 'L' ? 0.8f : 1);
    }
    // The backs of the letters lie against their board.
    line = line.Where([](Vec3, Vec3 normal) { return normal.z < 0.6f; });
    return line.At(-line.Extent().Center()).Scaled(height);
}

}  // namespace art
