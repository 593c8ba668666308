/*
 * Defines fifteen women, each a row that joins a name, a face and the function that dresses her
 * head, with a further number in some rows. Woman fills in the features they share and derives
 * others from the few that vary. The style functions take the finished face, so a hair colour set
 * in the row reaches scalp, locks and buns alike; the headwrap alone ignores it and uses cloth.
 * Hair is built from a scalp layer plus curtains, fringes, tails or hats, and everything is added
 * to the figure's head.
 */
#include "art/people/Hair.h"
#include "art/people/Persona.h"

namespace art {
namespace {

using namespace complexions;

// These serve as lipsticks, but kCherry also colours the beret, the plaits' bands and the
// headwrap's knot, and kCoral the sun hat's ribbon. Changing either changes those too.
constexpr Color kCherry = Rgb(0xd8304a), kCoral = Rgb(0xee6a68), kPlum = Rgb(0xa03050);

// Two wings of hair from a parting, round the forehead and down to the ears.
void AddParted(Figure& figure, Color color, float parting) {
    // The scalp is laid here, so styles that call this must not add their own.
    AddScalp(figure, color, kSweptHairline, 0.02f, 0.012f);
    for (const float side : {-1.f, 1.f}) {
        // Each wing starts 4 degrees across the parting, so the two overlap there and leave no
        // gap. With a parting of -18 the roots lie at -14 and -22. The parting's pull is halved at
        // the next point, then gone, so both wings end evenly at 76 degrees.
        AddLock(figure, color,
                {{parting - 4 * side, 54, 0.018},
                 {parting * 0.5f + 30 * side, 42, 0.028},
                 {60 * side, 20, 0.026},
                 {76 * side, -8, 0.016}},
                0.052f, 0.026f);
        // A second, higher lock on each side starts right at the parting and stands further out,
        // covering the crown above the first.
        AddLock(figure, color, {{parting, 68, 0.022}, {parting * 0.5f + 55 * side, 56, 0.034}, {88 * side, 22, 0.026}},
                0.058f);
    }
}

void AddHoops(Figure& figure, const Face& face) {
    // Earrings are left off distant figures.
    if (!figure.isNear) return;
    // Hung from a point on the jaw, so the hoops follow faces of different widths.
    const Shape hoop = Torus(0.028f, 0.0055f, 9, 3).Turned(90, 25, 0).At(OnJaw(face, 88, -10, 0.018f) - kUp * 0.055f);
    figure.Add(Region::Head, hoop.Paired().Painted(Glossy(Rgb(0xffc845))));
}

Shape Band(const Figure& figure, float radius, Color color) {
    return Torus(radius, 0.016f, figure.Fine(10), figure.Fine(4)).Painted(color);
}

void Bob(Figure& figure, const Face& face) {
    AddScalp(figure, face.hair, kSweptHairline, 0.02f, 0.012f);
    AddCurtain(figure, face.hair, 0.19f, 0.02f);
    AddFringe(figure, face.hair, 29, 0);
}

void Long(Figure& figure, const Face& face) {
    AddParted(figure, face.hair, -18);
    AddCurtain(figure, face.hair, 0.27f, 0.03f);
}

void Ponytail(Figure& figure, const Face& face) {
    AddScalp(figure, face.hair, kSweptHairline, 0.018f, 0.012f);
    AddFringe(figure, face.hair, 34, 16);
    const Path tail{
        {0.04, 0.19, -0.1}, {0.11, 0.29, -0.17}, {0.22, 0.2, -0.23}, {0.25, -0.02, -0.2}, {0.29, -0.17, -0.16}};
    // The band sits about a third of the way along the tail's first stretch, and is placed by
    // hand. Move the first two points and the band must move with them.
    figure.Add(Region::Head, Tail(figure, face.hair, tail, 0.075f) +
                                 Band(figure, 0.05f, Rgb(0x2ec4b6)).Turned(-35, 0, -28).At(0.062f, 0.228f, -0.122f));
}

void Topknot(Figure& figure, const Face& face) {
    AddParted(figure, face.hair, 0);
    // Bun and band are raised together to 0.25 and only then tilted, so they slide over the skull
    // as one. Tilted first, they would lean in place on top of the head.
    figure.Add(Region::Head,
               Shape{Bun(figure, face.hair, {0.1, 0.085, 0.1}).At(0, 0.06f, 0), Band(figure, 0.075f, Rgb(0x9b6fd0))}
                   .At(0, 0.25f, 0)
                   .Turned(-16, 0, 0));
}

void Puffs(Figure& figure, const Face& face) {
    AddScalp(figure, face.hair, kSweptHairline, 0.016f, 0.006f);
    const Shape puff{Bun(figure, face.hair, Vec3(0.105)).At(0, 0.085f, 0), Band(figure, 0.065f, Rgb(0xffc845))};
    // Raising comes before turning here too: a swing of 42 degrees takes the puff from 0.25
    // straight up to roughly 0.17 out and 0.19 up. Paired then makes the other one.
    figure.Add(Region::Head, puff.At(0, 0.25f, 0).Turned(-8, 0, -42).Paired());
    AddHoops(figure, face);
}

void Pigtails(Figure& figure, const Face& face) {
    AddScalp(figure, face.hair, kSweptHairline, 0.018f, 0.012f);
    AddFringe(figure, face.hair, 33, -6);
    const Path tail{{0.18, 0.1, -0.06}, {0.28, 0.1, -0.06}, {0.325, -0.04, -0.05}, {0.3, -0.21, -0.02}};
    // The tail's first two points are level, at y = 0.1, and the band is turned almost upright to
    // encircle that stretch at x = 0.225.
    const Shape band = Band(figure, 0.042f, Rgb(0x4f8fe8)).Turned(0, 0, -75).At(0.225f, 0.105f, -0.06f);
    figure.Add(Region::Head, (Tail(figure, face.hair, tail, 0.062f) + band).Paired());
}

void Curls(Figure& figure, const Face& face) {
    // A hairline of its own, starting at 44 and falling to -50, in place of the shared ones.
    constexpr Hairline kFull{44, 42, 37, 26, 4, -24, -46, -50, -50, -50, -50, -50, -50};
    AddCurls(figure, face.hair, kFull, 0.072f, 0.058f, 40);
}

void SunHat(Figure& figure, const Face& face) {
    AddScalp(figure, face.hair, kSweptHairline, 0.014f);
    AddCurtain(figure, face.hair, 0.26f, 0.04f);
    // The profile runs from inside the brim, round its edge and up to the crown, where x = 0
    // closes the top.
    const Contour straw{{0.17, 0.01},  {0.375, -0.025}, {0.38, -0.012}, {0.3, 0.018},
                        {0.238, 0.03}, {0.215, 0.12},   {0.14, 0.175},  {0, 0.185}};
    // The ribbon is a second profile just outside the straw. Its foot is sunk in the brim, and its
    // last point, 0.2, lies inside the crown, so no open edge shows.
    Wear(figure, Hat(figure, straw, Rgb(0xf6d98e)) + Hat(figure, {{0.244, 0.026}, {0.233, 0.075}, {0.2, 0.08}}, kCoral),
         -5);
}

void Beret(Figure& figure, const Face& face) {
    AddParted(figure, face.hair, 24);
    AddCurtain(figure, face.hair, 0.15f, 0.035f);
    // The stalk starts at 0.13, a little under the crown's 0.135, so it is rooted in the cloth.
    const Shape beret{
        Hat(figure, {{0.18, 0}, {0.235, 0.025}, {0.25, 0.06}, {0.21, 0.1}, {0.11, 0.128}, {0, 0.135}}, kCherry),
        Cone(0.012f, 0.008f, 0.04f, 4).At(0, 0.13f, 0).Painted(kCherry)};
    Wear(figure, beret.At(0, 0.055f, 0), 17);
}

void Beehive(Figure& figure, const Face& face) {
    AddParted(figure, face.hair, 28);
    // The band's radius of 0.176 nearly matches the bun's 0.175 and 0.17, so its thickness
    // straddles the surface. Resize one and the other must follow.
    figure.Add(Region::Head, Shape{Bun(figure, face.hair, {0.175, 0.19, 0.17}).At(0, 0.04f, 0),
                                   Band(figure, 0.176f, Rgb(0xfff4e0)).At(0, 0.02f, 0)}
                                 .At(0, 0.19f, 0)
                                 .Turned(-18, 0, 0));
    AddHoops(figure, face);
}

void Pixie(Figure& figure, const Face& face) {
    AddScalp(figure, face.hair, kShortHairline, 0.018f, 0.026f);
    AddFringe(figure, face.hair, 31, 22);
    AddHoops(figure, face);
}

void Plaits(Figure& figure, const Face& face) {
    AddParted(figure, face.hair, 0);
    const Shape knot = Ellipsoid({0.04, 0.046, 0.04}, figure.Fine(7)).Graded(face.hair.Shaded(0.75f), face.hair);
    // Knots are 0.092 tall but only 0.058 apart, so they overlap into one plait.
    const Shape plait = knot.Row(4, {0, 0.058, -0.022}) + Band(figure, 0.022f, kCherry).At(0, -0.13f, 0.046f);
    figure.Add(Region::Head, plait.At(0.195f, -0.14f, 0.045f).Paired());
}

void Cloche(Figure& figure, const Face& face) {
    AddScalp(figure, face.hair, kSweptHairline, 0.012f);
    AddCurtain(figure, face.hair, 0.14f, 0.03f);
    const Contour bell{{0.18, 0},    {0.29, -0.03}, {0.292, -0.016}, {0.243, 0.025},
                       {0.22, 0.11}, {0.14, 0.175}, {0, 0.19}};
    Wear(figure, Hat(figure, bell, Rgb(0x7a45b5)) + Hat(figure, {{0.25, 0.022}, {0.238, 0.07}, {0.2, 0.075}}, kBlond),
         7);
}

void Headwrap(Figure& figure, const Face& face) {
    const Color cloth = Rgb(0xf59a2a);
    // The wrap is a scalp in the cloth's colour, thicker than the hair scalps of the other styles.
    AddScalp(figure, cloth, kSweptHairline, 0.024f, 0.04f);
    const Shape bow = Bun(figure, cloth, {0.085, 0.05, 0.04}).At(0.075f, 0, 0).Turned(0, 0, 28).Paired();
    figure.Add(Region::Head, (bow + Bun(figure, kCherry, Vec3(0.04))).At(OnSkull(0, 58, 0.07f)));
    AddHoops(figure, face);
}

void Mane(Figure& figure, const Face& face) {
    AddScalp(figure, face.hair, kSweptHairline, 0.02f, 0.02f);
    AddCurtain(figure, face.hair, 0.29f, 0.07f);
    AddFringe(figure, face.hair, 33, -20);
}

// A jaw of -0.9 gives a nose width of 0.6, and 0.7 gives 0.92. Sleepiness also shrinks the eyes
// slightly: 18 gives about 0.91. The named fields must stay in the order Face declares them.
constexpr Face Woman(Color skin, Color hair, Color eyes, Color lipstick, float jaw, float sleepiness = 0,
                     bool freckles = false) {
    return {.skin = skin,
            .hair = hair,
            .eyes = eyes,
            .jaw = jaw,
            .chin = -0.2f,
            .nose = {0.78f + 0.2f * jaw, 0.72f, 0.8f},
            .eyeSize = 0.98f - 0.004f * sleepiness,
            .brows = 0.7f,
            .ears = 0.85f,
            .sleepiness = sleepiness,
            .lipstick = lipstick,
            .freckles = freckles};
}

// Face arguments run skin, hair, eyes, lipstick, jaw, sleepiness, freckles. Hair and eyes share
// some colours, so a swap would still compile. Freckles need a sleepiness before them, even if it
// is 0.
constexpr Persona kWomen[] = {
    {"Long", Woman(kFair, kBlond, kBlueEyes, kCoral, -0.6, 4), Long},
    {"Bob", Woman(kGolden, kJet, kCoffee, kCherry, -0.3, 10), Bob, 0.97},
    {"Puffs", Woman(kDeep, kJet, kHazelEyes, kPlum, 0), Puffs, 0.98},
    {"Ponytail", Woman(kOlive, kCoffee, kGreenEyes, kCoral, -0.6), Ponytail},
    {"Topknot", Woman(kPale, kSilver, kBlueEyes, kPlum, 0.7, 14), Topknot, 0.95},
    {"Pigtails", Woman(kPale, kGinger, kGreenEyes, kCoral, -0.1, 0, true), Pigtails, 0.96},
    {"Curls", Woman(kBrown, kCoffee, kChestnut, kCherry, -0.2, 6), Curls},
    {"Sun hat", Woman(kTan, kJet, kChestnut, kCherry, -0.5, 12), SunHat, 1.01},
    {"Beret", Woman(kFair, kChestnut, kHazelEyes, kCherry, -0.8, 16), Beret},
    {"Beehive", Woman(kGolden, Rgb(0xf582b4), kBlueEyes, kPlum, 0.3, 10), Beehive, 0.97},
    {"Pixie", Woman(kPale, Rgb(0x3f8fe0), kHazelEyes, kPlum, -0.9, 8), Pixie, 0.98},
    {"Plaits", Woman(kTan, kJet, kCoffee, kCoral, 0.2), Plaits, 0.96},
    {"Cloche", Woman(kOlive, kSilver, kGreenEyes, kCherry, 0.5, 18), Cloche, 0.96},
    {"Headwrap", Woman(kBrown, kJet, kCoffee, kPlum, -0.4, 8), Headwrap, 1.02},
    {"Mane", Woman(kFair, Rgb(0xb02e2a), kGreenEyes, kCherry, -0.2, 12, true), Mane, 1.02},
};

}  // namespace

std::span<const Persona> Women() { return kWomen; }

}  // namespace art
