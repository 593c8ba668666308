/*
 * Builds the men's hair, beards and hats and lists them with the faces they belong to. Each style
 * is a plain function that adds its pieces to the figure it is given, with colours drawn from the
 * face, and keeps nothing between calls. Azimuth 0 is the forehead, the two sides have opposite
 * signs, and elevation 90 is the crown. A table at the end joins each face to its style function,
 * and Men() hands that table out.
 */
#include "art/people/Hair.h"
#include "art/people/Persona.h"

namespace art {
namespace {

using namespace complexions;

// The three wide locks have their roots at azimuths -42 to -85 and sweep across to 58, 78 and 100,
// each passing higher than the last, with peaks at 50, 69 and 84.
void SideParting(Figure& figure, const Face& face) {
    AddScalp(figure, face.hair, kShortHairline, 0.016f, 0.018f);
    AddLock(figure, face.hair, {{-42, 47, 0.015}, {-8, 50, 0.04}, {30, 40, 0.034}, {58, 24, 0.016}}, 0.055f, 0.032f);
    AddLock(figure, face.hair, {{-55, 52, 0.02}, {-10, 69, 0.046}, {52, 55, 0.04}, {78, 30, 0.02}}, 0.06f, 0.03f);
    AddLock(figure, face.hair, {{-85, 56, 0.02}, {-60, 84, 0.04}, {85, 68, 0.04}, {100, 36, 0.018}}, 0.06f, 0.026f);
    // Starts beside the first lock's root but runs the other way, to -96, so the parting opens
    // between the two.
    AddLock(figure, face.hair, {{-44, 47, 0.012}, {-66, 34, 0.024}, {-96, 22, 0.014}}, 0.042f);
}

void Quiff(Figure& figure, const Face& face) {
    AddScalp(figure, face.hair, kShortHairline, 0.014f, 0.024f);
    // The lift grows from 0 at the root to 0.085 at the tip, which makes the front stand up
    // instead of lying on the scalp.
    AddLock(figure, face.hair, {{42, 40, 0}, {14, 46, 0.045}, {-22, 51, 0.07}, {-58, 50, 0.085}}, 0.058f, 0.05f);
    AddLock(figure, face.hair, {{58, 42, 0.005}, {28, 60, 0.06}, {-30, 68, 0.085}, {-80, 62, 0.095}}, 0.06f, 0.048f);
    // An elevation above 90 carries the path over the crown and down the far side: 122 at azimuth
    // 70 is the direction of 58 at azimuth -110.
    AddLock(figure, face.hair, {{85, 42, 0.01}, {85, 70, 0.045}, {85, 100, 0.06}, {70, 122, 0.06}}, 0.07f, 0.04f);
    // A thin strand that drops to elevation 30, below the hairline's 45, and so hangs on the
    // forehead.
    AddLock(figure, face.hair, {{-8, 50, 0.03}, {-24, 41, 0.026}, {-19, 30, 0.012}}, 0.022f, 0.016f);
}

void Afro(Figure& figure, const Face& face) { AddCurls(figure, face.hair, kSweptHairline, 0.068f, 0.062f, 46); }

// Without AddScalp the top stays bare, and the locks alone make the ring of hair.
void Tonsure(Figure& figure, const Face& face) {
    for (const float side : {-1.f, 1.f}) {
        // Azimuths beyond 180 wrap round the nape: 215 on one side is -145 on the other, so the
        // two sides overlap at the back and leave no gap.
        AddLock(figure, face.hair,
                {{215 * side, 4, 0}, {135 * side, 8, 0.014}, {92 * side, 20, 0.018}, {72 * side, 34, 0.05}}, 0.052f,
                0.04f);
        AddLock(figure, face.hair, {{125 * side, 0, 0}, {96 * side, 12, 0.02}, {74 * side, 14, 0.055}}, 0.04f, 0.034f);
        AddLock(figure, face.hair, {{100 * side, 4, 0}, {140 * side, -12, 0.008}, {225 * side, -12, 0}}, 0.075f,
                0.028f);
    }
    AddMoustache(figure, face.hair, 0.088f, -0.022f);
}

void Mop(Figure& figure, const Face& face) {
    AddScalp(figure, face.hair, kShortHairline, 0.018f, 0.034f);
    AddFringe(figure, face.hair, 33, 11);
    // Nothing between -72 and 72, as the fringe fills the front. The factors spread each lock out
    // as it falls: the one at 150 starts at 120 near the crown and ends at 165, where the larger
    // lift flicks its tip outwards.
    for (const float azimuth : {-150.f, -108.f, -72.f, 72.f, 108.f, 150.f}) {
        AddLock(figure, face.hair,
                {{azimuth * 0.8f, 88, 0.04},
                 {azimuth, 56, 0.036},
                 {azimuth * 1.05f, 30, 0.026},
                 {azimuth * 1.1f, 15, 0.036}},
                0.06f, 0.024f);
    }
}

void CropAndBeard(Figure& figure, const Face& face) {
    AddScalp(figure, face.hair, kShortHairline, 0.012f, 0.018f);
    AddBeard(figure, face, 0.012f);
    AddMoustache(figure, face.hair, 0.07f, -0.018f);
}

void TopHat(Figure& figure, const Face& face) {
    AddScalp(figure, face.hair, kShortHairline, 0.014f);
    AddMoustache(figure, face.hair, 0.115f, 0.035f);
    const Paint silk = Glossy(Rgb(0x34324a), 0.25f);
    // Profile points are a radius and a height. The second profile is the ribbon: at height 0.075
    // its radius is 0.201 where the silk has narrowed to about 0.195, so it shows, and its last
    // point, at 0.18, tucks the edge inside the crown.
    Wear(figure,
         Hat(figure, {{0.15, 0}, {0.28, 0.008}, {0.285, 0.026}, {0.2, 0.022}, {0.19, 0.12}, {0.21, 0.25}, {0, 0.255}},
             silk) +
             Hat(figure, {{0.207, 0.02}, {0.201, 0.075}, {0.18, 0.078}}, Rgb(0xc83a48)),
         5);
}

void BallCap(Figure& figure, const Face& face) {
    AddScalp(figure, face.hair, kShortHairline, 0.012f);
    const Color red = Rgb(0xe0483c);
    // The star's centre is 0.203 out at height 0.075, where the cap's radius is 0.195, so that it
    // stands clear of the cloth.
    Wear(figure, {Hat(figure, {{0.17, 0}, {0.218, 0}, {0.203, 0.065}, {0.155, 0.125}, {0.08, 0.158}, {0, 0.165}}, red),
                  Peak(figure, 0.16f, Rgb(0x2b3f73)), Sphere(0.018f, 5).At(0, 0.168f, 0).Painted(kWhite),
                  Polygon(Star(5, 0.04f, 0.018f)).Turned(25, 180, 0).At(0, 0.075f, 0.203f).Painted(kWhite)});
}

void Mohawk(Figure& figure, const Face& face) {
    // Skin mixed with 45% of a dark brown passes for shaved sides, whatever the colour of the
    // crest.
    AddScalp(figure, Lerp(face.skin, kCoffee, 0.45f), kShortHairline, 0.012f);
    for (int spike = 0; spike < 6; ++spike) {
        // Spikes stand at 50, 71, 92, 113, 134 and 155, from the forehead over the crown and down
        // the back. Their roots are sunk 0.02 into the head, and their tips lean back by 9
        // degrees.
        const float elevation = 50 + spike * 21.f;
        AddLock(figure, face.hair, {{0, elevation, -0.02}, {0, elevation + 2, 0.06}, {0, elevation + 9, 0.145}}, 0.042f,
                0.055f);
    }
    // A tuft on the chin, since negative elevations at azimuth 0 lie below the middle of the face.
    AddLock(figure, face.hair, {{0, -43, 0}, {0, -52, 0.016}, {0, -60, 0.05}}, 0.026f, 0.018f);
}

void Beanie(Figure& figure, const Face& face) {
    AddScalp(figure, face.hair, kShortHairline, 0.014f);
    AddBeard(figure, face, 0.07f);
    AddMoustache(figure, face.hair, 0.085f, 0.004f);
    const Color wool = Rgb(0x2a9d8f);
    // The cuff bulges to 0.233, outside the wool's 0.21, and both its ends turn inwards. A bun
    // with three equal radii serves as the pompom.
    Wear(figure,
         {Hat(figure, {{0.21, 0.04}, {0.185, 0.115}, {0.11, 0.175}, {0, 0.19}}, wool),
          Hat(figure, {{0.18, -0.005}, {0.228, 0}, {0.233, 0.03}, {0.222, 0.062}, {0.19, 0.066}}, wool.Shaded(0.8f)),
          Bun(figure, Rgb(0xfff4e0), Vec3(0.048)).At(0, 0.215f, 0)});
}

void CowboyHat(Figure& figure, const Face& face) {
    AddScalp(figure, face.hair, kShortHairline, 0.014f);
    AddMoustache(figure, face.hair, 0.08f, -0.05f);
    // The last point is lower than the one before, 0.17 after 0.2, which dents the top of the
    // crown.
    const Contour felt{{0.16, 0}, {0.33, 0}, {0.335, 0.016}, {0.21, 0.024}, {0.185, 0.17}, {0.12, 0.2}, {0, 0.17}};
    // The fourth power of x bends up only the sides of the brim: about 0.1 at x = 0.335, but under
    // 0.001 at x = 0.1. Being even, it treats both sides alike, and the front and back stay level.
    const Shape hat =
        Hat(figure, felt, Rgb(0xb87a44)).Warped([](Vec3 p) { return p + kUp * 8.f * std::pow(p.x, 4.f); });
    // The band is added after the warp, so it stays level.
    Wear(figure, hat + Hat(figure, {{0.218, 0.024}, {0.21, 0.07}, {0.18, 0.072}}, kCoffee));
}

void Boater(Figure& figure, const Face& face) {
    AddScalp(figure, face.hair, kShortHairline, 0.014f);
    const Contour straw{{0.16, 0}, {0.31, 0.002}, {0.31, 0.018}, {0.208, 0.02}, {0.205, 0.135}, {0, 0.14}};
    Wear(figure,
         Hat(figure, straw, Rgb(0xf6d98e)) + Hat(figure, {{0.215, 0.02}, {0.214, 0.078}, {0.19, 0.08}}, Rgb(0x2b3f73)),
         -8);
}

void BaldAndBearded(Figure& figure, const Face& face) {
    AddBeard(figure, face, 0.1f);
    AddMoustache(figure, face.hair, 0.1f, 0.02f);
}

void Shag(Figure& figure, const Face& face) {
    AddScalp(figure, face.hair, kSweptHairline, 0.018f, 0.02f);
    AddCurtain(figure, face.hair, 0.13f, 0.035f);
    AddFringe(figure, face.hair, 34, -18);
}

void TightCurls(Figure& figure, const Face& face) {
    AddCurls(figure, face.hair, kShortHairline, 0.056f, 0.036f, 46);
    AddMoustache(figure, face.hair, 0.065f, -0.008f);
}

// Fields that a row leaves out keep their defaults, a stature of 1 among them. Designated fields
// have to follow the order in which Face declares them, or the table won't compile.
constexpr Persona kMen[] = {
    {"Side parting", {.skin = kFair, .hair = kChestnut, .eyes = kBlueEyes, .jaw = 0.3, .brows = 1.15}, SideParting},
    {"Afro", {.skin = kDeep, .hair = kJet, .jaw = 0.2, .nose = {1.35, 1, 0.95}, .brows = 1.1}, Afro},
    {"Tonsure",
     {.skin = kPale,
      .hair = kSilver,
      .eyes = kGreenEyes,
      .jaw = 1,
      .nose = {1.4, 1.3, 1.3},
      .eyeSize = 0.8,
      .brows = 1.7,
      .ears = 1.2,
      .sleepiness = 12},
     Tonsure,
     0.96},
    {"Quiff",
     {.skin = kOlive,
      .hair = kJet,
      .eyes = kHazelEyes,
      .jaw = 0.5,
      .chin = 0.9,
      .nose = {0.95, 1.15, 1.3},
      .eyeSize = 0.86,
      .brows = 1.35,
      .sleepiness = 14,
      .stubble = true},
     Quiff,
     1.02},
    {"Mop",
     {.skin = kPale,
      .hair = kGinger,
      .eyes = kGreenEyes,
      .jaw = -0.6,
      .nose = {0.85, 0.85, 0.9},
      .eyeSize = 1,
      .ears = 1.25,
      .freckles = true},
     Mop,
     0.97},
    {"Crop and beard",
     {.skin = kBrown, .hair = kJet, .jaw = 0.7, .nose = {1.25, 1, 1}, .eyeSize = 0.85, .brows = 1.3, .sleepiness = 6},
     CropAndBeard,
     1.03},
    {"Top hat",
     {.skin = kFair, .hair = kCoffee, .jaw = -0.4, .chin = 0.8, .nose = {0.9, 1.1, 1.7}, .sleepiness = 20},
     TopHat,
     0.98},
    {"Ball cap",
     {.skin = kTan, .hair = kCoffee, .jaw = 0.1, .chin = -0.3, .nose = {1.1, 0.9, 0.9}, .brows = 1.2, .ears = 1.1},
     BallCap,
     0.98},
    {"Mohawk",
     {.skin = kGolden, .hair = Rgb(0x8a4fe0), .jaw = -0.3, .chin = 0.6, .nose = {0.9, 1, 1.1}, .sleepiness = 10},
     Mohawk},
    {"Beanie",
     {.skin = kFair,
      .hair = Rgb(0xd9a04a),
      .eyes = kBlueEyes,
      .jaw = 0.6,
      .nose = {1.15, 1.15, 1.15},
      .eyeSize = 0.82,
      .brows = 1.4},
     Beanie,
     1.02},
    {"Cowboy hat",
     {.skin = kOlive, .hair = kChestnut, .jaw = 0.9, .chin = 0.4, .eyeSize = 0.8, .brows = 1.4, .sleepiness = 18},
     CowboyHat,
     1.03},
    {"Boater", {.skin = kBrown, .hair = kJet, .eyes = kHazelEyes, .jaw = -0.5, .chin = 0.4, .ears = 1.3}, Boater},
    {"Bald and bearded",
     {.skin = kGolden, .hair = kGinger, .jaw = 0.8, .nose = {1.3, 1.2, 1.2}, .eyeSize = 0.8, .brows = 1.6},
     BaldAndBearded,
     1.01},
    {"Shag", {.skin = kTan, .hair = kBlond, .eyes = kBlueEyes, .chin = 0.7, .sleepiness = 16, .stubble = true}, Shag},
    {"Tight curls",
     {.skin = kDeep, .hair = kSilver, .jaw = 0.5, .nose = {1.3, 1.1, 1}, .eyeSize = 0.84, .brows = 1.4},
     TightCurls,
     0.97},
};

}  // namespace

// The span views a table with static storage, so it stays valid for the whole run and takes its
// length from the array.
std::span<const Persona> Men() { return kMen; }

}  // namespace art
