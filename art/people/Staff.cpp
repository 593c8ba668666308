/*
 * Models the characters in uniform and assembles them under a root object. AddUniform lays the
 * base of body, head, jacket, trousers and shoes, and each character's function then adds
 * neckwear, hair and a cap before Figure::Make turns it into meshes. BuildStaff joins those meshes
 * to a skeleton and an animator. Meshes and controllers are local statics, made on the first call
 * and shared from then on. BuildOfficer and GlovedHand must list the officers in the same order,
 * so that an index gives a hand in that officer's sleeve.
 */
#include "art/people/Staff.h"

#include "art/people/Hair.h"
#include "art/people/Persona.h"
#include "art/people/Puppet.h"
#include "art/people/StaffControllers.h"
#include "art/people/Tailoring.h"
#include "art/people/Wardrobe.h"

namespace art {
namespace {

using namespace complexions;
using namespace dyes;

constexpr Color kPatentLeather = Rgb(0x24222c);

struct Uniform {
    Color jacket, facing, trousers;
};

// These colours serve both the officer's figure and the separate gloved hand, so a change here
// reaches both.
constexpr Uniform kSergeants{kNavy, kSky, kNavy.Shaded(0.8f)};
constexpr Uniform kCaptains{kTeal.Shaded(0.85f), kLinen, kLinen};
constexpr Uniform kCommissionaires{kWine.Shaded(1.2f), kPatentLeather, kCharcoal};

void AddUniform(Figure& figure, const Face& face, const Uniform& uniform) {
    // Half the trunk's width at 1.12, read at azimuth 90, which is the side. The star sits at 0.66
    // of it and so keeps its place on a narrow or a broad chest.
    const float chest = OnTrunk(figure.physique, 90, 1.12f, 0).x;
    AddBody(figure, face.skin);
    AddHead(figure, face);
    AddBodice(figure, uniform.jacket, uniform.facing);
    AddSleeves(figure, uniform.jacket, kLongSleeve, uniform.facing);
    AddSleeveStripes(figure, kGold, {0.8, 0.828}, 0.013f);
    AddBelt(figure, kPatentLeather, 0.87f);
    AddTrousers(figure, uniform.trousers, kLongLeg);
    AddShoes(figure, Glossy(kPatentLeather), kCharcoal, kPatentLeather);
    figure.Add(Region::Trunk,
               Pinned(figure, Extrusion(Star(5, 0.04f, 0.021f), 0.008f).Painted(kGold), -0.66f * chest, 1.1f, 5));
    // The size grows with the square root of the girth, but the height above the shoulder bone
    // with the girth itself. For a girth of 1.44 the piece is 1.2 times as large and sits at 0.072
    // + 0.024 = 0.096.
    const Shape epaulette =
        RoundedBox({0.11, 0.022, 0.07}, 0.01f, 1).Scaled(std::sqrt(figure.physique.armGirth)).Turned(0, 0, -14);
    figure.AddOn(kShoulder, epaulette.At(-0.035f, 0.05f * figure.physique.armGirth + 0.024f, 0).Painted(kGold));
}

// Needs a bodice beneath it. The shirt front, tie and lapels take layers 1, 2 and 3, and the
// button at 0.925 closes the jacket just below the lapels.
void AddShirtAndTie(Figure& figure, Color lapel, Color tie) {
    AddLapels(figure, lapel, kLinen);
    AddCollar(figure, kLinen);
    AddTie(figure, tie);
    AddButtons(figure, kGold, 0, {0.925});
}

void AddPeakedCap(Figure& figure, Color crown, Color band) {
    const Shape top = Hat(figure, {{0.21, 0.055}, {0.262, 0.115}, {0.255, 0.135}, {0.15, 0.16}, {0, 0.165}}, crown);
    // Tilts the crown: points in front rise and those behind sink, by up to 0.12 of their z. The
    // ramp keeps the rim at 0.055 still, so that it stays within the band, which reaches 0.06.
    // From a height of 0.12 upwards, a point with z = 0.25 rises by 3 cm.
    Wear(figure, {top.Warped([](Vec3 p) { return p + kUp * 0.12f * p.z * Ramp(0.055f, 0.12f, p.y); }),
                  Hat(figure, {{0.17, 0}, {0.215, 0}, {0.215, 0.06}}, band),
                  Hat(figure, {{0.215, 0.018}, {0.221, 0.026}, {0.215, 0.034}}, kGold),
                  Peak(figure, 0.125f, Glossy(kPatentLeather)),
                  Extrusion(Star(5, 0.042f, 0.022f), 0.012f).Turned(22, 0, 0).At(0, 0.088f, 0.243f).Painted(kGold)});
}

void Guard(Figure& figure) {
    constexpr Face kFace{
        .skin = kTan, .hair = kJet, .jaw = 1.9, .chin = 1.2, .nose = {1.45, 1.05, 1}, .brows = 1.8, .stubble = true};
    // His colours are given on the spot, as no gloved hand has to match them.
    AddUniform(figure, kFace, {Rgb(0x38436a), Rgb(0x1f2438), Rgb(0x2c3350)});
    AddShirtAndTie(figure, Rgb(0x4e5c8e), kScarlet);
    AddScalp(figure, kFace.hair, kShortHairline, 0.012f);
    AddPeakedCap(figure, Rgb(0x38436a), kPatentLeather);
    AddSunglasses(figure);
}

void Sergeant(Figure& figure) {
    constexpr Face kFace{.skin = kFair,
                         .hair = kChestnut,
                         .eyes = kBlueEyes,
                         .jaw = 0.7,
                         .chin = 0.7,
                         .nose = {1.05, 1, 1.15},
                         .brows = 1.3};
    AddUniform(figure, kFace, kSergeants);
    AddShirtAndTie(figure, kNavy.Shaded(1.35f), kMustard);
    AddScalp(figure, kFace.hair, kShortHairline, 0.012f);
    AddPeakedCap(figure, kNavy, kSky);
}

void Captain(Figure& figure) {
    constexpr Face kFace{.skin = kBrown,
                         .hair = kJet,
                         .eyes = kHazelEyes,
                         .jaw = -0.4,
                         .nose = {0.85, 0.75, 0.8},
                         .brows = 0.8,
                         .ears = 0.85,
                         .sleepiness = 6,
                         .lipstick = Rgb(0xc03048)};
    const Color jacket = kCaptains.jacket;
    AddUniform(figure, kFace, kCaptains);
    AddShirtAndTie(figure, jacket.Shaded(0.7f), kScarlet);
    AddScalp(figure, kFace.hair, kSweptHairline, 0.014f);
    // The tail starts behind the head at z = -0.17, swings out to x = 0.22 and ends in front at z
    // = 0.13, so it falls forward over the right shoulder.
    figure.Add(Region::Head,
               Tail(figure, kFace.hair,
                    {{0.08, -0.02, -0.17}, {0.19, -0.11, -0.13}, {0.22, -0.23, -0.01}, {0.17, -0.36, 0.13}}, 0.06f));
    AddPeakedCap(figure, kLinen, jacket);
}

void Commissionaire(Figure& figure) {
    constexpr Face kFace{.skin = kGolden,
                         .hair = kSilver,
                         .jaw = 1.1,
                         .nose = {1.35, 1.2, 1.3},
                         .brows = 1.7,
                         .ears = 1.15,
                         .sleepiness = 10};
    AddUniform(figure, kFace, kCommissionaires);
    // AddRollNeck takes a plain Color, so the gold paint hands over only its colour.
    AddRollNeck(figure, kGold.color, 0.02f);
    // Four bars of braid, 12 mm high, widen upwards: half the width is 0.045 at 0.96 and 0.045 +
    // 0.21 * 0.12 = 0.0702 at 1.17. A button sits at both ends of a bar, on layer 3 over the
    // braid's layer 1.
    for (const float y : {0.96f, 1.03f, 1.1f, 1.17f}) {
        const float reach = 0.045f + (y - 0.96f) * 0.12f;
        figure.Add(Region::Trunk, Panel(figure, {{y - 0.006f, -reach, reach}, {y + 0.006f, -reach, reach}}, 1, kGold));
        for (const float x : {-reach, reach}) AddButtons(figure, kGold, x, {y});
    }
    AddScalp(figure, kFace.hair, kShortHairline, 0.016f);
    AddMoustache(figure, kFace.hair, 0.125f, 0.03f);
    AddPeakedCap(figure, kCommissionaires.jacket, kPatentLeather);
}

// The digits curl round the y axis, where the handle passes. A finger's centre line is 32 mm from
// the axis and its tip has a radius of 11.8 mm, so the inside of the tip is 20.2 mm away, just
// outside a handle 4 cm thick. Changing one of these sizes alone opens the grip or sinks the
// fingers into the handle.
Shape Glove() {
    // The balls round off both ends of the tube, so they take the same radii as the tube has
    // there.
    const auto digit = [](const Path& path, float root, float tip) {
        return Shape{Sphere(root).At(path.front()), Tube(path, {root, tip}, 12), Sphere(tip).At(path.back())};
    };
    Shape glove = Ellipsoid({0.025, 0.052, 0.048}, 16).Turned(0, -12, 0).At(0.04f, -0.002f, -0.022f);
    // The fingers lie 22.5 mm apart, from 0.03 down to -0.0375. The arc is drawn flat and its y
    // becomes z, so that it goes round the upright handle.
    for (int finger = 0; finger < 4; ++finger) {
        Path curl;
        for (const Vec2& point : Arc({}, 0.032f, 5, 232 - finger * 9.f, 10))
            curl.push_back({point.x, 0.03f - finger * 0.0225f, point.y});
        glove += digit(curl, 0.0145f, 0.0118f);
    }
    glove += digit(Curve({{0.036, 0.006, -0.048}, {0.017, 0.036, -0.043}, {-0.012, 0.052, -0.03}}, 4), 0.023f, 0.0135f);
    // Darker towards the handle, which parts the fingers for the eye.
    return glove.PaintedBy(
        [](Vec3 p) { return Lerp(Rgb(0xb8aca4), kLinen, Ramp(0.024f, 0.046f, glm::length(Vec2(p.x, p.z)))); });
}

// Modelled upright, with y as the distance along the arm, and then turned in one piece so that up
// points right, down and back. The profile starts at -0.025, behind the point where it is
// attached, so that it overlaps the hand.
Shape Sleeve(const Uniform& uniform) {
    constexpr int kSides = 20;
    const Shape arm{
        Lathe({{0.026, -0.025}, {0.029, 0.015}, {0.038, 0.02}, {0.041, 0.032}, {0.036, 0.045}}, kSides).Painted(kLinen),
        Lathe({{0.03, 0.04}, {0.046, 0.04}, {0.064, 0.5}, {0, 0.5}}, kSides).Painted(uniform.jacket),
        Lathe({{0.0485, 0.078}, {0.049, 0.09}}, kSides).Row(2, {0, 0.024, 0}).Painted(kGold)};
    // A rotation from one direction to another needs both at unit length, hence the normalize.
    return arm.Turned(Quat(kUp, glm::normalize(Vec3(0.35, -0.5, -1)))).At(0.046f, -0.012f, -0.06f);
}

// The skeleton is built as an argument of AddSkin, so it exists before the renderer that refers to
// it.
StaffModel BuildStaff(Object& root, const Physique& physique, const FigureMeshes& meshes,
                      const AnimatorControllerPtr& controller) {
    SkinnedMeshRenderer& renderer = AddSkin(root, "Body", meshes, AddSkeleton(root, physique));
    return {root.Add<Animator>(controller), renderer};
}

}  // namespace

StaffModel BuildGuard(Object& root) {
    static const FigureMeshes meshes = Figure::Make(BurlyPhysique(), Guard);
    static const AnimatorControllerPtr controller = GuardController();
    const StaffModel guard = BuildStaff(root, BurlyPhysique(), meshes, controller);
    // The scale goes on the Rig object above the hips and not on the root, so the root's own scale
    // stays as the caller left it.
    guard.renderer->skeleton->Owner().SetLocalScale(Vec3(1.14f));
    return guard;
}

// The index runs from 0 to kOfficerCount - 1. The first call makes the figures of all three
// officers, whichever one is wanted. physiques has to stay above meshes, which reads it while it
// is being initialised.
StaffModel BuildOfficer(Object& root, int index) {
    static const Physique* const physiques[kOfficerCount] = {&MalePhysique(), &FemalePhysique(), &MalePhysique()};
    static const FigureMeshes meshes[kOfficerCount] = {Figure::Make(*physiques[0], Sergeant),
                                                       Figure::Make(*physiques[1], Captain),
                                                       Figure::Make(*physiques[2], Commissionaire)};
    static const AnimatorControllerPtr controller = OfficerController();
    return BuildStaff(root, *physiques[index], meshes[index], controller);
}

// The index means the same officer as in BuildOfficer. The glove is the same for all three and
// only the sleeve differs.
MeshPtr GlovedHand(int officer) {
    const auto hand = [](const Uniform& uniform) { return (Glove() + Sleeve(uniform)).Finish(); };
    static const MeshPtr meshes[kOfficerCount] = {hand(kSergeants), hand(kCaptains), hand(kCommissionaires)};
    return meshes[officer];
}

}  // namespace art
