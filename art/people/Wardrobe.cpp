/*
 * Keeps clothes and accessories as fixed tables of names and makers, and hands them out as spans,
 * some of them chosen by build. Running an entry's maker adds its shapes to the figure passed in.
 * The lambdas capture nothing, so they convert to the plain function pointers a Garment holds, and
 * a variation has to be written into its row. Several helpers read the figure's physique and
 * nearness as they build, so both must be settled before a maker runs. The tables last as long as
 * the program, and so do the spans over them.
 */
#include "art/people/Wardrobe.h"

#include "art/people/Tailoring.h"

namespace art {
namespace {

using namespace dyes;

void TurnUps(Figure& figure, Color cloth, Color lining, float end) {
    AddTrousers(figure, cloth, end, 0.008f);
    // The band straddles the end of the cloth: for shorts ending at 0.48 it runs from 0.475 to
    // 0.52. Its lift of 0.024 exceeds the trousers' own lift and flare together (0.008 + 0.008),
    // which keeps the lining outside the cloth.
    AddLegBand(figure, lining, end - 0.005f, end + 0.04f, 0.024f);
}

constexpr Garment kTrousers[] = {
    {"Slacks", [](Figure& figure) { AddTrousers(figure, kCharcoal, kLongLeg); }},
    {"Jeans", [](Figure& figure) { TurnUps(figure, kDenim, kSky, 0.14f); }},
    {"Shorts", [](Figure& figure) { TurnUps(figure, kSand, kSand.Shaded(0.88f), kShortLeg); }},
    {"Chinos", [](Figure& figure) { AddTrousers(figure, kLeather, kLongLeg); }},
    {"Flares", [](Figure& figure) { AddTrousers(figure, kLinen, kLongLeg, 0.04f); }},
    {"Cropped trousers", [](Figure& figure) { TurnUps(figure, kOliveDrab, kSand, kCroppedLeg); }},
    {"Drainpipes", [](Figure& figure) { AddTrousers(figure, kWine, 0.15f, 0); }},
    {"Track trousers", [](Figure& figure) { TurnUps(figure, kNavy, kLinen, 0.12f); }},
};

constexpr Garment kSkirts[] = {
    {"Swing skirt", [](Figure& figure) { AddSkirt(figure, kScarlet, kLinen, 0.5f, 0.012f); }},
    {"Sun skirt", [](Figure& figure) { AddSkirt(figure, kMustard, kOrange, 0.48f, 0.014f); }},
    {"Suit skirt", [](Figure& figure) { AddSkirt(figure, kViolet, kViolet.Shaded(0.75f), 0.53f, 0); }},
    {"Pleated skirt", [](Figure& figure) { AddSkirt(figure, kWine, kPink, 0.52f, 0.016f); }},
    {"Sailor skirt", [](Figure& figure) { AddSkirt(figure, kNavy, kScarlet, 0.54f, 0.01f); }},
    {"Tweed skirt", [](Figure& figure) { AddSkirt(figure, kSand, kLeather, 0.5f, 0.005f); }},
};

// The last number is how far the upper reaches. Boots of 0.32 and 0.34 pass the hem of cropped
// trousers at 0.25, so they rely on fitting inside the leg, but they stop short of shorts at 0.48.
constexpr Garment kShoes[] = {
    {"Black shoes", [](Figure& figure) { AddShoes(figure, Glossy(kCharcoal, 0.6f), kLeather, kCharcoal); }},
    {"Red trainers", [](Figure& figure) { AddShoes(figure, kScarlet, kLinen, kLinen, 0.15f); }},
    {"Brogues", [](Figure& figure) { AddShoes(figure, Glossy(kLeather, 0.5f), kCharcoal, kSand); }},
    {"White trainers", [](Figure& figure) { AddShoes(figure, kLinen, kSky, kTeal); }},
    {"Work boots", [](Figure& figure) { AddShoes(figure, Rgb(0xc98f45), kCharcoal, kLeather, 0.22f); }},
    {"Rain boots", [](Figure& figure) { AddShoes(figure, Glossy(kMustard), kCharcoal, kMustard, 0.32f); }},
    {"Deck shoes", [](Figure& figure) { AddShoes(figure, kDenim, kLinen, kLinen, 0.11f); }},
    {"Tall boots", [](Figure& figure) { AddShoes(figure, Glossy(kWine, 0.5f), kCharcoal, kCharcoal, 0.34f); }},
};

// A vest and spotted shorts, pulled up high enough to show above a desk.
void AddUnderwear(Figure& figure, Color vest, Color shorts, Color spots) {
    AddBodice(figure, vest, vest.Shaded(0.88f), 0.085f);
    AddTrousers(figure, shorts, 0.52f, 0.012f);
    // This layer carries the shorts up over the vest, from 0.71 to 0.95. Its lift grows with
    // height until it is the full 0.027 at kHemY, which clears the vest's 0.019; lower down it
    // draws in towards the trousers.
    const Shape top = Wrap(figure.Fine(16), 6, [&](float azimuth, float v) {
        const float y = Lerp(0.71f, 0.95f, v);
        return OnTrunk(figure.physique, azimuth, y, kSkirtLift * Ramp(0.66f, kHemY, y));
    });
    figure.Add(Region::Trunk, top.Painted(shorts));
    // The waistband overlaps the open top edge of the shorts at 0.95, and stands 0.004 further out
    // to hide it.
    figure.Add(Region::Trunk, TrunkCover(figure, 0.93f, 0.965f, kSkirtLift + 0.004f).Painted(spots));
    const Shape spot = Motif(Circle(0.021f, figure.Fine(8)), spots);
    for (int i = 0; i < 20; ++i) {
        // Twenty steps of 18 degrees go once round the body. Alternating heights make two
        // staggered rows of ten.
        const float azimuth = i * 18.f, y = i % 2 ? 0.89f : 0.82f;
        figure.Add(Region::Trunk, spot.Warped([&](Vec3 p) {
            // Bends the flat spot round the trunk: x becomes degrees, so a radius of 0.021 spans
            // about 7 degrees to each side, while y stays a height and z adds to the lift.
            return OnTrunk(figure.physique, azimuth + p.x * 340, y + p.y, kSkirtLift + 0.003f + p.z);
        }));
    }
    for (int i = 0; i < 10; ++i) {
        const float radius = 0.073f * figure.physique.legGirth + (i % 2 ? 0.018f : 0.019f);
        // The spot is first moved out to the leg's surface and then turned, which swings it round
        // the leg's axis. Turning it first would leave all ten in one column.
        figure.Add(Region::Leg, spot.At(0, i % 2 ? 0.68f : 0.59f, radius).Turned(0, i * 36.f, 0));
    }
}

constexpr Garment kMensUnderwear[] = {
    {"Underwear", [](Figure& figure) { AddUnderwear(figure, kWhite, kSky, kScarlet); }}};
constexpr Garment kWomensUnderwear[] = {
    {"Underwear", [](Figure& figure) { AddUnderwear(figure, kWhite, kPink, kWine); }}};

// Builds one side and mirrors it. The lens outline must have at least one point, since the rim is
// closed by repeating the first. Without a tint no lens is added and the rims stay open.
void AddGlasses(Figure& figure, const Contour& lens, Paint frame, std::optional<Color> tint) {
    const Vec3 centre = OnFace(kEyeAt.x, kEyeAt.y) + kForward * 0.034f;
    const auto place = [&](const Shape& shape) { return shape.Turned(0, 13, 0).At(centre); };
    Path rim;
    for (const Vec2& point : lens) rim.push_back({point, 0});
    rim.push_back(rim[0]);
    Shape half = place(Tube(rim, 0.0075f, figure.Fine(4)));
    // The bridge starts at x = 0, so the two mirrored halves meet in the middle.
    half += Tube({{0, 0.022, centre.z + 0.018f}, {0.024, 0.016, centre.z + 0.016f}}, 0.006f, 3);
    half += Tube({centre + Vec3(0.066, 0.016, -0.016), OnSkull(62, 5, 0.016f), OnSkull(92, 6, 0.01f)}, 0.006f, 3);
    half = half.Painted(frame);
    // Tinted lenses join after the frame has been painted, or they would take the frame's paint.
    if (tint) half += place(Motif(lens, kWhite).Graded(Glossy(tint->Shaded(2), 1), Glossy(*tint, 1)));
    figure.Add(Region::Head, half.Paired());
}

void RoundGlasses(Figure& figure, Paint frame) { AddGlasses(figure, Circle(0.067f, figure.Fine(14)), frame, {}); }

void Pearls(Figure& figure) {
    for (int azimuth = -100; azimuth <= 100; azimuth += figure.isNear ? 14 : 28) {
        // The factor packs beads closer at the front: 12 becomes about 6 degrees, while 100 stays
        // near 100. The strand hangs lowest there, 0.075 below its height at 90 degrees.
        const Vec3 at = OnTrunk(figure.physique, azimuth * (0.45f + std::abs(azimuth) / 180.f),
                                1.262f - 0.075f * Ramp(90, 0, std::abs(azimuth)), 0.044f);
        figure.Add(Region::Trunk, Sphere(0.014f, figure.Fine(5)).At(at).Painted(Glossy(kLinen, 1)));
    }
}

constexpr Garment kMensAccessories[] = {
    {"Glasses", [](Figure& figure) { RoundGlasses(figure, Glossy(kCharcoal)); }},
    {"Sunglasses", AddSunglasses},
};
constexpr Garment kWomensAccessories[] = {
    {"Glasses", [](Figure& figure) { RoundGlasses(figure, Glossy(kScarlet)); }},
    {"Pearls", Pearls},
};

}  // namespace

void AddSunglasses(Figure& figure) {
    AddGlasses(figure, RoundedRectangle({0.135, 0.112}, 0.04f, figure.isNear ? 3 : 1), Glossy(Rgb(0x1c1a22)),
               Rgb(0x1d2238));
}

std::span<const Garment> Trousers() { return kTrousers; }

std::span<const Garment> Skirts(Build build) {
    // Any build but Female gets an empty span, so callers must check before they pick.
    return std::span(kSkirts).first(build == Build::Female ? std::size(kSkirts) : 0);
}

std::span<const Garment> Shoes() { return kShoes; }

std::span<const Garment> Underwear(Build build) { return build == Build::Male ? kMensUnderwear : kWomensUnderwear; }

std::span<const Garment> Accessories(Build build) {
    // Both tables must have the same length. Arrays of different sizes are different types, and
    // this choice between them would no longer convert to a span. The same holds for the
    // underwear.
    return build == Build::Male ? kMensAccessories : kWomensAccessories;
}

}  // namespace art
