#pragma once

#include <initializer_list>

#include "art/people/Body.h"

// The pieces that clothes are put together from.
namespace art {

// How far each layer of cloth stands off the skin. Any top goes over any trousers, and a skirt over its top.
inline constexpr float kTrousersLift = 0.008f, kTopLift = 0.019f, kSkirtLift = 0.027f;
inline constexpr float kHemY = 0.79f;
// Where sleeves and trouser legs end.
inline constexpr float kLongSleeve = 0.745f, kRolledSleeve = 0.88f, kShortSleeve = 1.03f;
inline constexpr float kLongLeg = 0.105f, kCroppedLeg = 0.25f, kShortLeg = 0.48f;

namespace dyes {
inline constexpr Color kLinen = Rgb(0xfff8ec), kCharcoal = Rgb(0x3a3a48), kNavy = Rgb(0x2b3f73), kDenim = Rgb(0x4472b0),
                       kSky = Rgb(0x8cc8f0), kTeal = Rgb(0x1fa8a0), kLeaf = Rgb(0x4c9f50), kOliveDrab = Rgb(0x77824a),
                       kMustard = Rgb(0xf4b630), kOrange = Rgb(0xf57f33), kScarlet = Rgb(0xdc3c3c),
                       kWine = Rgb(0x8f2a45), kPink = Rgb(0xf78fb0), kViolet = Rgb(0x8659c8), kSand = Rgb(0xdcbf8e),
                       kLeather = Rgb(0x7d4a2c);
inline constexpr Paint kGold = Glossy(Rgb(0xffc845));
}  // namespace dyes

// One level of a panel on the chest.
struct PanelRow {
    float y, left, right;
};

// Tops. The neckline dips by `scoop` at the front, and is edged with `trim`.
void AddBodice(Figure& figure, Color cloth, Color trim, float scoop = 0);
void AddSleeves(Figure& figure, Color cloth, float end, Color cuff);
void AddCollar(Figure& figure, Color cloth);
void AddRollNeck(Figure& figure, Color cloth, float radius);
void AddStripes(Figure& figure, Color color, std::initializer_list<float> heights, float width);
void AddSleeveStripes(Figure& figure, Paint paint, std::initializer_list<float> heights, float width);
// Rows run from the bottom up. A higher layer lies over a lower one.
Shape Panel(const Figure& figure, std::initializer_list<PanelRow> rows, int layer, Paint paint);
// Lays a motif that faces +z on the chest.
Shape Pinned(const Figure& figure, const Shape& motif, float x, float y, int layer = 1);
// Repeats such a motif all over a top.
void AddPrint(Figure& figure, const Shape& motif, int columns, int rows);
Shape Motif(const Contour& outline, Paint paint);
// An open jacket's lapels, and the shirt between them.
void AddLapels(Figure& figure, Color lapel, Color shirt);
void AddTie(Figure& figure, Color color);
void AddBowTie(Figure& figure, Color color);
void AddButtons(Figure& figure, Paint paint, float x, std::initializer_list<float> heights);
void AddBelt(Figure& figure, Color leather, float y);

// Below the waist.
void AddTrousers(Figure& figure, Color cloth, float end, float flare = 0.014f);
void AddLegBand(Figure& figure, Color color, float bottom, float top, float lift);
void AddSkirt(Figure& figure, Color cloth, Color hem, float end, float pleats);

// A shoe whose upper reaches `height` up the leg, inside any trousers.
void AddShoes(Figure& figure, Paint upper, Color sole, Color trim, float height = 0.13f);

}  // namespace art
