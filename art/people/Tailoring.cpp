/*
 * Cuts the pieces of garments and adds them to a Figure by body region. Pieces take their points
 * from the body's surface at a given height, lifted off it by a small distance, so the same code
 * fits different physiques. On the trunk LayerLift sets that distance, and pieces that overlap
 * need different layers, or they would cut into each other. Panel and Pinned are the general
 * tools, for flat cloth and for ornaments, and many of the other functions are built on them. Some
 * small details are added only when figure.isNear is set.
 */
#include "art/people/Tailoring.h"

#include <algorithm>

namespace art {
namespace {

constexpr float kSleeveLift = 0.011f;

// Layer 0 is the bodice itself, and each step adds 3.5 mm. Stripes, prints and the shirt front use
// 1, the tie and the belt 2, lapels and buttons 3, the tie's knot 4, the collar 5, the buckle 6
// and the bow tie 9.
float LayerLift(int layer) { return kTopLift + 0.0035f * layer; }

}  // namespace

void AddBodice(Figure& figure, Color cloth, Color trim, float scoop) {
    // Azimuth 0 is the front. The scoop counts in full there and fades to a quarter from 85
    // degrees on: with 0.06 the edge lies 0.068 below kCollarY in front but 0.023 at the back.
    const auto neckline = [&](float azimuth) {
        return kCollarY - 0.008f - scoop * (0.25f + 0.75f * Ramp(85, 0, std::abs(azimuth)));
    };
    // Halfway through the rows, v * (1.6 - 0.6 * v) has already reached 0.65 of the height.
    const Shape bodice = Wrap(figure.Fine(16), figure.Fine(10), [&](float azimuth, float v) {
        // The rows crowd towards the shoulders, where the curve is.
        return OnTrunk(figure.physique, azimuth, Lerp(kHemY, neckline(azimuth), v * (1.6f - 0.6f * v)), kTopLift);
    });
    figure.Add(Region::Trunk, bodice.Painted(cloth).Creased(0.86f));
    Path edge;
    // Runs up to and including steps, so that the last point at 180 degrees meets the first at
    // -180 and closes the ring. The smaller lift sets the tube into the edge of the cloth, which
    // it hides.
    for (int i = 0, steps = figure.Fine(16); i <= steps; ++i) {
        const float azimuth = 360.f * i / steps - 180;
        edge.push_back(OnTrunk(figure.physique, azimuth, neckline(azimuth), kTopLift * 0.6f));
    }
    figure.Add(Region::Trunk, Tube(edge, 0.014f, figure.Fine(4)).Painted(trim));
}

void AddSleeves(Figure& figure, Color cloth, float end, Color cuff) {
    figure.Add(Region::Arm, ArmCover(figure, end, kArmTop, kSleeveLift, 0.005f).Painted(cloth));
    // The cuff reaches 4 mm beyond the sleeve's end and lies 8 mm further out, so it wraps the
    // open edge.
    figure.Add(Region::Arm, ArmCover(figure, end - 0.004f, end + 0.022f, kSleeveLift + 0.008f).Painted(cuff));
}

void AddCollar(Figure& figure, Color cloth) {
    const float neck = figure.physique.trunk.back().x;
    // Its lower rows lie on the shoulders, and its top row stands up round the neck.
    const auto point = [&](float azimuth, float v) {
        // The azimuth runs from 3 to 357 here, so the smaller of it and 360 less it is the
        // distance from the front. With three steps v is 0, 1/3, 2/3 and 1, and lying is 0, 0.5, 1
        // and 1: the fold is reached at 2/3, and only the last row goes to the neck.
        const float front = Ramp(75, 5, std::min(azimuth, 360 - azimuth)), lying = std::min(v * 1.5f, 1.f);
        // Pushes the outer edge up to 17 degrees away from the middle, which parts the collar into
        // two points. The shift fades to nothing at the fold and beyond 75 degrees.
        const float spread = azimuth + (azimuth < 180 ? 17 : -17) * front * (1 - lying);
        const float y = Lerp(1.274f - 0.05f * front, kCollarY - 0.018f * front, lying);
        const Vec3 top =
            Vec3(SinDegrees(azimuth), 0, CosDegrees(azimuth)) * (neck + 0.012f) + kUp * (1.33f - 0.022f * front);
        return Lerp(OnTrunk(figure.physique, spread, y, LayerLift(5)), top, std::max(0.f, v * 3 - 2));
    };
    figure.Add(Region::Trunk, Wrap(figure.Fine(14), 3, point, 3, 357).Graded(cloth, cloth.Shaded(0.86f)));
}

void AddRollNeck(Figure& figure, Color cloth, float radius) {
    // The ring's inner edge lies 0.2 of the radius inside the neck, so no gap shows between them.
    const Shape roll = Torus(figure.physique.trunk.back().x + radius * 0.8f, radius, figure.Fine(12), figure.Fine(6));
    figure.Add(Region::Trunk, roll.Turned(8, 0, 0).At(0, kCollarY + 0.006f, 0).Painted(cloth));
}

void AddStripes(Figure& figure, Color color, std::initializer_list<float> heights, float width) {
    for (const float y : heights) {
        // The given heights are the middles of the stripes.
        figure.Add(Region::Trunk, TrunkCover(figure, y - width / 2, y + width / 2, LayerLift(1)).Painted(color));
    }
}

void AddSleeveStripes(Figure& figure, Paint paint, std::initializer_list<float> heights, float width) {
    if (!figure.isNear) return;
    for (const float y : heights) {
        // The lift is 2 mm less than the cuff's, so a stripe that reaches the cuff passes under
        // it.
        figure.Add(Region::Arm, ArmCover(figure, y - width / 2, y + width / 2, kSleeveLift + 0.006f).Painted(paint));
    }
}

// Joins a strip of sheet between each row and the next. The rows must go from bottom to top, and
// it takes two to give any cloth.
Shape Panel(const Figure& figure, std::initializer_list<PanelRow> rows, int layer, Paint paint) {
    Shape panel;
    for (auto row = rows.begin(); row + 1 != rows.end(); ++row) {
        const float width = std::max(row[0].right - row[0].left, row[1].right - row[1].left);
        // One piece for each 4 cm begun, so that wide panels bend with the chest: a width of 0.1
        // asks for 3.
        const auto pieces = [&](float length) { return figure.Fine(std::ceil(length / 0.04f)); };
        panel += Sheet(pieces(width), pieces(row[1].y - row[0].y), [&](float u, float v) {
            // u runs from the right edge to the left one. Swapping them would turn the sheet's
            // face the other way.
            const float x = Lerp(Lerp(row[0].right, row[1].right, v), Lerp(row[0].left, row[1].left, v), u);
            return OnChest(figure.physique, x, Lerp(row[0].y, row[1].y, v), LayerLift(layer));
        });
    }
    return panel.Painted(paint);
}

// Bends the motif to the chest point by point: its x and y move across the surface, and its z adds
// to the lift, so a solid ornament keeps its thickness.
Shape Pinned(const Figure& figure, const Shape& motif, float x, float y, int layer) {
    return motif.Warped([&](Vec3 p) { return OnChest(figure.physique, x + p.x, y + p.y, LayerLift(layer) + p.z); });
}

// Needs at least two rows, because the heights are spaced by rows - 1.
void AddPrint(Figure& figure, const Shape& motif, int columns, int rows) {
    // Treats the trunk as 1 m round, so a point 0.028 to the side of a motif's middle lands 10
    // degrees further on.
    constexpr float kDegreesPerMetre = 360;
    for (int row = 0; row < rows; ++row) {
        const float y = Lerp(kHemY + 0.05f, 1.18f, float(row) / (rows - 1));
        for (int column = 0; column < columns; ++column) {
            // Rows are shifted by half a column against each other, and remainder folds the angle
            // into -180 to 180 for the tests below. With 7 columns the first motif is at 10.3
            // degrees in row 0 and at 36 in row 1.
            const float azimuth = std::remainder(360 * (column + 0.5f * row + 0.2f) / columns, 360.f);
            // Only the top row is high enough to meet the sleeves, so it leaves out 45 degrees to
            // either side of each arm. On a distant figure the motifs stay within 60 degrees of
            // the front.
            const bool underSleeve = row == rows - 1 && std::abs(std::abs(azimuth) - 90) < 45;
            if (underSleeve || (!figure.isNear && std::abs(azimuth) > 60)) continue;
            // The turn differs with the row and the angle, so the copies do not look stamped.
            figure.Add(Region::Trunk, motif.Turned(0, 0, azimuth + row * 50).Warped([&](Vec3 p) {
                return OnTrunk(figure.physique, azimuth + p.x * kDegreesPerMetre, y + p.y, LayerLift(1) + p.z);
            }));
        }
    }
}

Shape Motif(const Contour& outline, Paint paint) { return Polygon(outline).InsideOut().Painted(paint); }

void AddLapels(Figure& figure, Color lapel, Color shirt) {
    // The shirt front is on layer 1 and the lapels on 3, which leaves 2 free for a tie between
    // them.
    figure.Add(Region::Trunk, Panel(figure, {{0.97, -0.002, 0.002}, {1.2, -0.062, 0.062}, {1.276, -0.055, 0.055}}, 1,
                                    shirt.Shaded(0.93f)));
    // The outer edge goes from 0.118 back to 0.098 between 1.17 and 1.19, which cuts the notch.
    const Shape side =
        Panel(figure, {{0.95, 0, 0.008}, {1.17, 0.05, 0.118}, {1.19, 0.055, 0.098}, {1.255, 0.06, 0.108}}, 3, lapel);
    figure.Add(Region::Trunk, side.Paired());
}

void AddTie(Figure& figure, Color color) {
    // The blade ends at 0.99, inside the shirt's V, which starts at 0.97. The knot is on layer 4
    // and covers its upper end.
    figure.Add(Region::Trunk,
               Panel(figure, {{0.99, -0.002, 0.002}, {1.025, -0.028, 0.028}, {1.23, -0.011, 0.011}}, 2, color));
    figure.Add(
        Region::Trunk,
        Pinned(figure, Ellipsoid({0.02, 0.017, 0.013}, figure.Fine(6)), 0, 1.243f, 4).Painted(color.Shaded(0.9f)));
}

void AddBowTie(Figure& figure, Color color) {
    const Shape wing = Cone(0.006f, 0.03f, 0.06f, figure.Fine(6)).Turned(0, 0, -90).Scaled({1, 1, 0.45});
    const Shape bow = wing.Paired() + Sphere(0.015f, figure.Fine(6));
    // Set down whole instead of being bent to the chest like a pinned motif, so its middle stands
    // far out, at layer 9, clear of the collar on layer 5.
    figure.Add(Region::Trunk,
               bow.Turned(-15, 0, 0).At(OnChest(figure.physique, 0, 1.24f, LayerLift(9))).Painted(color));
}

void AddButtons(Figure& figure, Paint paint, float x, std::initializer_list<float> heights) {
    if (!figure.isNear) return;
    // The profile rises along y, and the quarter turn points it along z, which Pinned takes as
    // outwards.
    const Shape button = Lathe({{0.0125, 0}, {0, 0.006}}, 7).Turned(90, 0, 0).Painted(paint);
    for (const float y : heights) figure.Add(Region::Trunk, Pinned(figure, button, x, y, 3));
}

void AddBelt(Figure& figure, Color leather, float y) {
    figure.Add(Region::Trunk, TrunkCover(figure, y - 0.023f, y + 0.023f, LayerLift(2)).Painted(Glossy(leather, 0.3f)));
    figure.Add(Region::Trunk, Pinned(figure, Motif(RoundedRectangle({0.062, 0.054}, 0.012f, 1), dyes::kGold), 0, y, 6));
}

void AddTrousers(Figure& figure, Color cloth, float end, float flare) {
    // Shaded as upright, like the legs that it joins.
    const Shape seat = Reshaded(TrunkCover(figure, kCrotchY, 0.83f, kTrousersLift, 4),
                                [](const Vertex& vertex) { return vertex.position * Vec3(1, 0, 2.5); });
    figure.Add(Region::Trunk, seat.Painted(cloth));
    // Lies 3 mm further out than the seat, so the legs are on top where the two overlap.
    figure.Add(Region::Leg,
               LegCover(figure, end, kLegTop, kTrousersLift + 0.003f, flare).Painted(cloth).Creased(0.88f));
}

void AddLegBand(Figure& figure, Color color, float bottom, float top, float lift) {
    figure.Add(Region::Leg, LegCover(figure, bottom, top, lift).Painted(color));
}

void AddSkirt(Figure& figure, Color cloth, Color hem, float end, float pleats) {
    constexpr float kWaistY = 0.92f;
    // Twelve pleats go round the skirt. A distant figure gets a smooth one.
    const auto fold = [&](float azimuth) { return figure.isNear ? pleats * CosDegrees(azimuth * 12) : 0; };
    const auto part = [&](float bottom, float top, int rows, float lift, Color color) {
        const Shape sheet = Wrap(figure.Fine(24), figure.Fine(rows), [&](float azimuth, float v) {
            // fall is 0 from the waist upwards and 1 at the end of the skirt, where the cloth
            // stands 6.2 cm further out, plus or minus the pleat.
            const float y = Lerp(bottom, top, v), fall = std::max(0.f, (kWaistY - y) / (kWaistY - end));
            // Below the hem of the trunk the outline at kHemY is used, and the real height is put
            // back in the next line.
            const Vec3 point =
                OnTrunk(figure.physique, azimuth, std::max(y, kHemY), lift + (0.062f + fold(azimuth)) * fall);
            return Vec3(point.x, y, point.z * (1 + 0.2f * fall));
        });
        Mesh mesh = sheet.Painted(color).Data();
        // The angle is recovered from the texture coordinate, as the sheet goes once round from
        // -180 to 180. depth is 0 on a ridge and twice pleats in a valley: with pleats of 0.01 a
        // valley is shaded to 1 - 7 * 0.02 = 0.86 from 0.65 downwards. Without folds depth equals
        // pleats throughout, the mean of the two.
        for (Vertex& vertex : mesh.vertices) {
            const float depth = pleats - fold(360 * vertex.uv.x - 180);
            vertex.color = color.Shaded(1 - 7 * depth * Ramp(kWaistY, 0.65f, vertex.position.y));
        }
        return Shape(std::move(mesh));
    };
    // Neighbouring parts share their border height and their lift, so their edges meet without a
    // gap.
    figure.Add(Region::Skirt,
               {part(end, end + 0.035f, 1, kSkirtLift, hem), part(end + 0.035f, kWaistY, 6, kSkirtLift, cloth),
                part(kWaistY, kWaistY + 0.04f, 1, kSkirtLift, hem)});
    // A lining and shorts, for when its wearer has fallen over.
    const Color lining = cloth.Shaded(0.55f);
    // Lies 1 cm inside the skirt and faces inwards.
    figure.Add(Region::Skirt, part(end, 0.72f, 2, kSkirtLift - 0.01f, lining).InsideOut());
    if (figure.isNear) AddTrousers(figure, lining, 0.62f, 0);
}

void AddShoes(Figure& figure, Paint upper, Color sole, Color trim, float height) {
    const float girth = figure.physique.legGirth;
    // Broad and low at the toe, high at the ankle.
    const auto last = [&](Vec3 p) {
        // Takes a shape of about unit radius, with z = 1 at the toe and -1 at the heel, to the
        // size of a foot. For a girth of 1 half the width is 0.067 at the toe and 0.049 at the
        // heel, the height factors are 0.78 and 1.22, and the length runs from -0.082 to 0.162.
        return Vec3(p.x * (0.058f + 0.009f * p.z) * girth, p.y * (1 - 0.22f * p.z), 0.04f + p.z * 0.122f * girth);
    };
    const int sides = figure.Fine(12);
    const Contour dome = figure.isNear ? Contour{{1, 0.02}, {0.95, 0.055}, {0.68, 0.092}, {0, 0.108}}
                                       : Contour{{1, 0.02}, {0.8, 0.08}, {0, 0.108}};
    Shape shoe = Lathe(dome, sides).Warped(last).Painted(upper);
    // The sole goes through the same last, so it follows the upper and sticks out by 6 percent all
    // round.
    shoe += Lathe({{0, 0}, {1.06, 0}, {1.06, 0.024}, {0.9, 0.024}}, sides).Warped(last).Painted(sole);
    if (figure.isNear) {
        // The laces are already in real sizes and so must not go through last.
        shoe += Box({0.05, 0.012, 0.011}).Row(2, {0, 0, 0.022}).Turned(24, 0, 0).At(0, 0.096f, 0.078f).Painted(trim);
        AddLegBand(figure, trim, height - 0.015f, height + 0.012f, 0.007f);
    }
    figure.Add(Region::Foot, shoe);
    // The shaft of the shoe belongs to the leg, not the foot. Its lift of 5 mm is less than the
    // trim band's 7 mm, so the band stays visible around its top.
    figure.Add(Region::Leg, LegCover(figure, 0.06f, height, 0.005f).Painted(upper));
}

}  // namespace art
