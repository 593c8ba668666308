/*
 * Fills the streets around the hotel with terraces generated from one table of houses, plus a
 * clock tower, and tells where the shops' signs belong. A table row becomes a box with a shop
 * front, windows and a gable; rows are then set side by side along +x and each terrace is turned
 * to face its street. Slices of the same table serve the other streets, so editing a row changes
 * more than one of them. The signs are worked out from the table for the main terrace alone.
 */
#include <span>

#include "art/place/Palette.h"
#include "art/place/Plan.h"
#include "art/place/Town.h"
#include "art/place/Trimmings.h"

namespace art {
namespace {

using namespace palette;
using namespace plan;

constexpr float kWidth = 6, kDepth = 10, kShopHeight = 3.7f, kStorey = 2.6f, kSignHeight = 3.25f;

enum class Roof { Flat, Gabled, Stepped, Bell };

struct House {
    Color wall, accent;
    // Those above the shop; 0 leaves the shop floor alone, 4 high with its parapet.
    int storeys;
    Roof roof;
    // Null means that the house gets no sign, though its ground floor still has a shop front.
    const char* shop = nullptr;
};

// From the south end to the north.
constexpr House kShops[] = {
    {kLilac, kPlum, 2, Roof::Gabled},
    {kLemon, kTeal, 1, Roof::Stepped},
    {kSkyBlue, kNavy, 2, Roof::Flat},
    {kPink, kCrimson, 1, Roof::Bell, "Ice Cream"},
    {kMint, kDeepLeaf, 2, Roof::Gabled, "Books"},
    {kOrange, kWine, 1, Roof::Stepped, "Pizza"},
    // Two low shops, over which a billboard is seen from the desk.
    {kSkyBlue, kBlue, 0, Roof::Flat, "Barber"},
    {kCoral, kTeal, 0, Roof::Flat, "Bakery"},
    {kLemon, kCrimson, 2, Roof::Stepped, "Toys"},
    {kLilac, kPlum, 1, Roof::Gabled},
    {kMint, kCoral, 2, Roof::Bell},
    {kPink, kNavy, 2, Roof::Flat},
};
// Twelve houses of 6 need a row of exactly 72. Adding or removing one means changing the plan too.
static_assert(std::size(kShops) * kWidth == kShopsNorth - kShopsSouth);

// The right half of a gable, from the eaves to the ridge.
Contour GableHalf(Roof roof) {
    switch (roof) {
        case Roof::Flat: return {{3, 0}, {3, 0.6f}, {0, 0.6f}};
        case Roof::Gabled: return {{3, 0}, {0, 2.5f}};
        case Roof::Stepped:
            return {{3, 0}, {3, 0.7f}, {2.1f, 0.7f}, {2.1f, 1.6f}, {1.1f, 1.6f}, {1.1f, 2.6f}, {0, 2.6f}};
        case Roof::Bell: return {{3, 0}, {3, 0.4f}, {2.1f, 0.7f}, {1.6f, 1.3f}, {1.4f, 2}, {0.8f, 2.6f}, {0, 2.8f}};
    }
    return {};
}

Shape Top(const House& house, Paint wall) {
    Contour gable = GableHalf(house.roof);
    // The mirroring skips the last point, which lies on the middle line and would otherwise appear
    // twice. A gabled roof's (3, 0), (0, 2.5) thus gains just (-3, 0).
    for (int i = gable.size() - 2; i >= 0; --i) gable.emplace_back(-gable[i].x, gable[i].y);
    Shape top{Extrusion(gable, 0.4f).Painted(Glowing(kIvory, 0.3f)).At(0, 0, 0.12f),
              Polygon(gable).Scaled({0.92f, 0.9f, 1}).Painted(wall).At(0, 0, -0.1f),
              Ledge({kWidth, 0.22f, 0.3f}).Painted(Glowing(kIvory, 0.3f)).At(0, -0.15f, 0)};
    if (house.roof == Roof::Flat) return top;
    // The tiled roof peaks at 2.2, lower than the gables, which hide it from the front. It starts
    // 0.3 behind the front, inside the gable's thickness, and ends flush with the back of the
    // house.
    return {top,
            Extrusion({{-3, 0}, {3, 0}, {0, 2.2f}}, kDepth - 0.3f).Painted(kTerracotta).At(0, 0, kDepth / 2 + 0.15f),
            Polygon(Circle(0.48f, 10)).Painted(kIvory).At(0, 1.05f, -0.12f),
            Pane(Polygon(Circle(0.35f, 10)), false).At(0, 1.05f, -0.14f),
            Box({0.6f, 1.8f, 0.8f}).Painted(kSand).At(1.5f, 1.6f, 3)};
}

Shape ShopFront(const House& house) {
    return {
        Ledge({kWidth - 0.4f, kShopHeight, 0.1f}).Painted(Glowing(house.accent, 0.3f)).Creased(),
        Window({3.1f, 1.7f}, kIvory, true).At(-0.8f, 0.7f, -0.1f),
        Panel({1.2f, 2.4f}, 0.12f).Painted(kIvory).At(1.85f, 0, 0),
        Pane(Panel({0.8f, 1.4f}, 0.14f), false).At(1.85f, 0.8f, 0),
        // Fewer and wider stripes than on an awning that is seen from close by.
        Awning(kWidth * 0.6f, 1, house.accent).Scaled({1.5f, 1, 1}).At(0, 2.85f, -0.1f),
    };
}

Shape Build(const House& house, int seed) {
    const float height = kShopHeight + house.storeys * kStorey + 0.3f;
    // The fronts are in the shade, where they would lose their colour without a little glow.
    const Paint wall = Glowing(Lerp(house.wall, kCream, 0.15f), 0.36f);
    Shape built{Box({kWidth, height, kDepth}).Painted(wall).Creased(0.85f).At(0, height / 2, kDepth / 2),
                ShopFront(house), Top(house, wall).At(0, height, 0)};
    // Three windows to a storey: the remainder picks the column and the whole-number division the
    // storey. Window 4 is in the middle column of the second storey, at 3.7 + 0.7 + 2.6 = 7. The
    // seed counts within a terrace, so a house reused elsewhere can get other windows.
    for (int i = 0; i < house.storeys * 3; ++i) {
        built += Window({0.95f, 1.4f}, kIvory, Scatter(seed * 9 + i) < 0.3f)
                     .At(1.8f * (i % 3 - 1), kShopHeight + 0.7f + i / 3 * kStorey, 0);
    }
    return built;
}

// From the origin along +x.
Shape Terrace(std::span<const House> houses) {
    Shape terrace;
    for (int i = 0; const House& house : houses) {
        terrace += Build(house, i).At((i + 0.5f) * kWidth, 0, 0);
        ++i;
    }
    return terrace;
}

Shape ClockTower() {
    // The hands start at the centre of the dial. The short one is turned by 150 degrees, which is
    // five hours at 30 degrees each.
    const Shape clock{Polygon(Circle(1.55f)).Painted(kBrass),
                      Polygon(Circle(1.3f)).Painted(Glowing(kIvory, 0.6f)).At(0, 0, -0.05f),
                      (Panel({0.16f, 1.1f}, 0.1f) + Panel({0.2f, 0.8f}, 0.1f).Turned(0, 0, -150)).Painted(kNavy)};
    const Shape side{Panel({4.4f, 18}, 0).Graded(kTerracotta, Rgb(0xffa27d)),
                     Ledge({5, 0.4f, 0.3f}).Painted(kIvory).Row(3, {0, 4.6f, 0}).At(0, 13.2f, 0),
                     clock.At(0, 15.6f, -0.05f),
                     Pane(Polygon(Arch({1.2f, 2.6f})), false).Row(2, {0, 4.6f, 0}).At(0, 7.3f, -0.05f),
                     Polygon(Arch({2.2f, 3.6f})).Painted(kDeepTeal).At(0, 0, -0.05f)};
    // Turned by 45 degrees, the four-sided roof lines up with the walls. Its radius of 3.6 gives a
    // half width of about 2.55 against their 2.2, which makes the eaves.
    return {side.At(0, 0, -2.2f).Around(4),
            Lathe({{3.6f, 0}, {1.6f, 2}, {0, 7}}, 4).Faceted().Turned(0, 45, 0).Painted(kTeal).At(0, 18.2f, 0),
            Sphere(0.35f, 6).Painted(kBrass).At(0, 25.2f, 0)};
}

}  // namespace

MeshPtr Houses() {
    static const MeshPtr mesh = [] {
        const std::span shops(kShops);
        // Quarter turns decide both the facing and the direction of growth: -90 runs north and
        // faces the hotel, 90 runs south from the hotel's end. On the north side the pieces fit
        // exactly: three houses from -29 end at -11, the clock tower fills up to -6.6, and the
        // next terrace starts there. The slices must stay within the table; the last one uses it
        // up to its end.
        return Shape{
            Terrace(shops).Turned(0, -90, 0).At(kShopFronts, 0, kShopsSouth),
            Terrace(shops.subspan(1, 3)).At(-29, 0, kRoadNorth + kFarPavement),
            ClockTower().At(-8.8f, 0, kRoadNorth + kFarPavement + 2),
            Terrace(shops.subspan(9, 2)).At(-6.6f, 0, kRoadNorth + kFarPavement),
            Terrace(shops.subspan(1, 6)).Turned(0, 180, 0).At(kHotelFront + 2, 0, kRoadSouth - kFarPavement),
            Terrace(shops.subspan(8, 4)).Turned(0, 90, 0).At(kHotelFront, 0, kHotelSouth),
        }
            .Finish();
    }();
    return mesh;
}

std::vector<ShopSign> ShopSigns() {
    std::vector<ShopSign> signs;
    // z is the middle of the current plot and moves on for houses without a sign too. The fourth
    // house, the first with one, is at 3 + 3 * 6 = 21 from the south end.
    for (float z = kShopsSouth + kWidth / 2; const House& house : kShops) {
        if (house.shop) signs.push_back({house.shop, {kShopFronts + 0.13f, kSignHeight, z}});
        z += kWidth;
    }
    return signs;
}

}  // namespace art
