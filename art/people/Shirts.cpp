/*
 * Builds the clothes for the upper body and lists them by build. A garment is a function that adds
 * cloth, trim and ornaments to a Figure, put together from the helpers in Tailoring, and Shirts
 * hands out the list for a build. Heights in the calls are those of the modelling pose, and x runs
 * across the chest from its middle. Where pieces overlap, the layer number decides which lies on
 * top, not the order of the calls.
 */
#include "art/people/Tailoring.h"
#include "art/people/Wardrobe.h"

namespace art {
namespace {

using namespace dyes;

// Lies on layer 2, which leaves layer 3 for the buttons of the jacket around it.
void AddPlacket(Figure& figure, Color cloth, float width) {
    figure.Add(Region::Trunk, Panel(figure, {{kHemY, -width, width}, {1.276, -width, width}}, 2, cloth));
}

void AddJacket(Figure& figure, Color cloth, Color lapel) {
    AddBodice(figure, cloth, kLinen);
    AddSleeves(figure, cloth, kLongSleeve, kLinen);
    AddLapels(figure, lapel, kLinen);
    AddCollar(figure, kLinen);
    figure.Add(Region::Trunk, Panel(figure, {{0.86, 0.07, 0.14}, {0.88, 0.07, 0.14}}, 1, lapel).Paired());
}

Shape Blossom(const Figure& figure, Color petals, Color heart) {
    if (!figure.isNear) return Motif(Circle(0.028f, 4), petals);
    Contour outline = Circle(1, 15);
    // Of the 15 points, numbers 0, 3, 6, 9 and 12 are drawn in to 15 mm and the pairs between them
    // stay at 35 mm, which makes five petals.
    for (std::size_t i = 0; i < outline.size(); ++i) outline[i] *= i % 3 ? 0.035f : 0.015f;
    // The heart stands 2 mm in front, or it would share the petals' plane and flicker.
    return Motif(outline, petals) + Motif(Circle(0.01f, 5), heart).At(0, 0, 0.002f);
}

void Suit(Figure& figure) {
    AddJacket(figure, kNavy, kNavy.Shaded(1.35f));
    AddTie(figure, kScarlet);
    // Both sit below 0.95, the height at which the lapels start.
    AddButtons(figure, kGold, 0, {0.93, 0.87});
}

void DinnerJacket(Figure& figure) {
    AddJacket(figure, kWine, kCharcoal);
    AddBowTie(figure, kCharcoal);
    // The upper two lie on the shirt front, which is about 9 cm wide at 1.14. The third closes the
    // jacket below the lapels.
    AddButtons(figure, kCharcoal, 0, {1.14, 1.08, 0.92});
}

void HolidayShirt(Figure& figure) {
    AddBodice(figure, kTeal, kTeal);
    AddSleeves(figure, kTeal, kShortSleeve, kLinen);
    AddCollar(figure, kLinen);
    AddPrint(figure, Blossom(figure, kLinen, kMustard), 7, 4);
}

void SailorTop(Figure& figure, Color stripes, float scoop) {
    AddBodice(figure, kLinen, stripes, scoop);
    AddSleeves(figure, kLinen, kRolledSleeve, stripes);
    // Stripes 36 mm high at steps of 80 mm leave 44 mm of linen between them.
    AddStripes(figure, stripes, {0.83, 0.91, 0.99, 1.07, 1.15}, 0.036f);
    AddSleeveStripes(figure, stripes, {1.03, 1.12}, 0.036f);
}

void Hoodie(Figure& figure, Color cloth) {
    const Color rib = cloth.Shaded(0.82f);
    AddBodice(figure, cloth, rib);
    AddSleeves(figure, cloth, kLongSleeve, rib);
    AddRollNeck(figure, cloth, 0.036f);
    // Covers 0.7875 to 0.8225, a band of ribbing round the hem.
    AddStripes(figure, rib, {0.805}, 0.035f);
    figure.Add(Region::Trunk, Panel(figure, {{0.85, -0.105, 0.105}, {0.96, -0.065, 0.065}}, 1, rib));
    figure.Add(Region::Trunk, Panel(figure, {{1.1, 0.03, 0.041}, {1.25, 0.03, 0.041}}, 2, kLinen).Paired());
    figure.Add(Region::Trunk,
               Ellipsoid({0.135, 0.1, 0.045}, figure.Fine(8)).Turned(28, 0, 0).At(0, 1.215f, -0.13f).Painted(cloth));
}

void Waistcoat(Figure& figure) {
    AddBodice(figure, kLeather, kSky);
    AddSleeves(figure, kSky, kRolledSleeve, kLinen);
    // The shirt shows in a V that starts 4 mm wide at 1.04, just above the top button at 1.
    figure.Add(Region::Trunk,
               Panel(figure, {{1.04, -0.002, 0.002}, {1.245, -0.09, 0.09}, {1.276, -0.07, 0.07}}, 1, kSky));
    AddCollar(figure, kLinen);
    AddBowTie(figure, kMustard);
    AddButtons(figure, kGold, 0, {1, 0.93, 0.86});
}

void StarShirt(Figure& figure) {
    AddBodice(figure, kMustard, kScarlet);
    AddSleeves(figure, kScarlet, kShortSleeve, kLinen);
    figure.Add(Region::Trunk, Pinned(figure, Motif(Star(5, 0.075f, 0.034f), kScarlet), 0, 1.08f, 3));
}

void Jumper(Figure& figure, Color wool, Color pattern) {
    AddBodice(figure, wool, wool);
    AddSleeves(figure, wool, kLongSleeve, kLinen);
    AddRollNeck(figure, kLinen, 0.026f);
    AddStripes(figure, kLinen, {0.805}, 0.035f);
    AddStripes(figure, kLinen, {1.085}, 0.08f);
    // With a radius of 28 mm and steps of 60 mm the patches keep at least 4 mm apart, and they fit
    // into the band from 1.045 to 1.125. Layer 2 puts them in front of that band, which is on
    // layer 1.
    for (const float x : {-0.12f, -0.06f, 0.f, 0.06f, 0.12f}) {
        figure.Add(Region::Trunk, Pinned(figure, Motif(Circle(0.028f, 4), pattern), x, 1.085f, 2));
    }
}

void OpenJacket(Figure& figure, Color cloth, Color sleeves, Color shirt) {
    AddBodice(figure, cloth, cloth);
    AddSleeves(figure, sleeves, kLongSleeve, cloth.Shaded(0.8f));
    AddPlacket(figure, shirt, 0.048f);
    AddCollar(figure, cloth.Shaded(1.15f));
    figure.Add(Region::Trunk,
               Panel(figure, {{1.07, 0.075, 0.135}, {1.13, 0.075, 0.135}}, 1, cloth.Shaded(0.78f)).Paired());
    // At 64 mm from the middle the buttons sit on the cloth beside the placket, whose edge is at
    // 48 mm.
    AddButtons(figure, kGold, 0.064f, {1.02, 0.94, 0.86});
}

void SpottedTop(Figure& figure) {
    AddBodice(figure, kScarlet, kLinen, 0.045f);
    AddSleeves(figure, kScarlet, 1.07f, kLinen);
    AddPrint(figure, Motif(Circle(0.015f, figure.Fine(7)), kLinen), 10, 6);
}

void SunTop(Figure& figure) {
    AddBodice(figure, kMustard, kLinen, 0.06f);
    AddPrint(figure, Blossom(figure, kLinen, kOrange).Scaled(0.75f), 7, 4);
}

void Blazer(Figure& figure) {
    AddJacket(figure, kViolet, kViolet.Shaded(0.75f));
    // Layer 5 clears the lapel on layer 3. Negative x is the wearer's left.
    figure.Add(Region::Trunk, Pinned(figure, Blossom(figure, kPink, kMustard).Scaled(0.7f), -0.105f, 1.15f, 5));
}

void Blouse(Figure& figure) {
    AddBodice(figure, kPink, kLinen);
    AddSleeves(figure, kPink, kShortSleeve, kLinen);
    AddCollar(figure, kLinen);
    AddBowTie(figure, kWine);
    AddButtons(figure, kLinen, 0, {1.14, 1.07, 1});
}

// Garments that also need colours are wrapped in lambdas, so that each entry takes just a figure.
// The sailor top, the jumper and the hoodie are in both lists with different colours, so a name is
// unique only within its list.
constexpr Garment kMensShirts[] = {
    {"Suit", Suit},
    {"Holiday shirt", HolidayShirt},
    {"Hoodie", [](Figure& figure) { Hoodie(figure, kOrange); }},
    {"Sailor top", [](Figure& figure) { SailorTop(figure, kDenim, 0); }},
    {"Dinner jacket", DinnerJacket},
    {"Jumper", [](Figure& figure) { Jumper(figure, kLeaf, kScarlet); }},
    {"Waistcoat", Waistcoat},
    {"Star shirt", StarShirt},
    {"Team jacket", [](Figure& figure) { OpenJacket(figure, kViolet, kLinen, kMustard); }},
    {"Leather jacket", [](Figure& figure) { OpenJacket(figure, kCharcoal, kCharcoal, kLinen); }},
};

constexpr Garment kWomensShirts[] = {
    {"Spotted top", SpottedTop},
    {"Sun top", SunTop},
    {"Blazer", Blazer},
    {"Blouse", Blouse},
    {"Sailor top", [](Figure& figure) { SailorTop(figure, kNavy, 0.04f); }},
    {"Jumper", [](Figure& figure) { Jumper(figure, kTeal, kOrange); }},
    {"Denim jacket", [](Figure& figure) { OpenJacket(figure, kDenim, kDenim, kLinen); }},
    {"Hoodie", [](Figure& figure) { Hoodie(figure, Rgb(0x7fd6a8)); }},
};

}  // namespace

// The span refers to arrays that last as long as the program, so a caller may keep it. A build
// other than Male gets the women's list.
std::span<const Garment> Shirts(Build build) {
    if (build == Build::Male) return kMensShirts;
    return kWomensShirts;
}

}  // namespace art
