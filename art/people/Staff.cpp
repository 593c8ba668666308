#include "art/people/Staff.h"

#include "art/people/Acting.h"
#include "art/people/Hair.h"
#include "art/people/Persona.h"
#include "art/people/Puppet.h"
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

void AddUniform(Figure& figure, const Face& face, const Uniform& uniform) {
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
               Pinned(figure, Extrusion(Star(6, 0.036f, 0.022f), 0.008f).Painted(kGold), -0.66f * chest, 1.1f, 5));
    const Shape epaulette =
        RoundedBox({0.11, 0.022, 0.07}, 0.01f, 1).Scaled(std::sqrt(figure.physique.armGirth)).Turned(0, 0, -14);
    figure.AddOn(kShoulder, epaulette.At(-0.02f, 0.054f * figure.physique.armGirth + 0.022f, 0).Painted(kGold));
}

void AddShirtAndTie(Figure& figure, Color lapel, Color tie) {
    AddLapels(figure, lapel, kLinen);
    AddCollar(figure, kLinen);
    AddTie(figure, tie);
    AddButtons(figure, kGold, 0, {0.925});
}

void AddPeakedCap(Figure& figure, Color crown, Color band) {
    const Shape top = Hat(figure, {{0.21, 0.055}, {0.262, 0.115}, {0.255, 0.135}, {0.15, 0.16}, {0, 0.165}}, crown);
    Wear(figure, {top.Warped([](Vec3 p) { return p + kUp * 0.12f * p.z * Ramp(0.055f, 0.12f, p.y); }),
                  Hat(figure, {{0.17, 0}, {0.215, 0}, {0.215, 0.06}}, band),
                  Hat(figure, {{0.215, 0.018}, {0.221, 0.026}, {0.215, 0.034}}, kGold),
                  Peak(figure, 0.125f, Glossy(kPatentLeather)),
                  Extrusion(Star(6, 0.04f, 0.025f), 0.012f).Turned(22, 0, 0).At(0, 0.088f, 0.243f).Painted(kGold)});
}

void Guard(Figure& figure) {
    constexpr Face kFace{
        .skin = kTan, .hair = kJet, .jaw = 1.9, .chin = 1.2, .nose = {1.45, 1.05, 1}, .brows = 1.8, .stubble = true};
    AddUniform(figure, kFace, {Rgb(0x2c3350), Rgb(0x1f2438), Rgb(0x262b42)});
    AddShirtAndTie(figure, Rgb(0x3e4870), kScarlet);
    AddScalp(figure, kFace.hair, kShortHairline, 0.006f);
    AddPeakedCap(figure, Rgb(0x2c3350), kPatentLeather);
    AddSunglasses(figure);
    figure.AddOn(kHand, Ellipsoid({0.05, 0.062, 0.08}, figure.Fine(10)).At(-0.004f, -0.048f, 0).Painted(kFace.skin));
}

void Sergeant(Figure& figure) {
    constexpr Face kFace{.skin = kFair,
                         .hair = kChestnut,
                         .eyes = kBlueEyes,
                         .jaw = 0.7,
                         .chin = 0.7,
                         .nose = {1.05, 1, 1.15},
                         .brows = 1.3};
    AddUniform(figure, kFace, {kNavy, kSky, kNavy.Shaded(0.8f)});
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
    const Color jacket = kTeal.Shaded(0.85f);
    AddUniform(figure, kFace, {jacket, kLinen, kLinen});
    AddShirtAndTie(figure, jacket.Shaded(0.7f), kScarlet);
    AddScalp(figure, kFace.hair, kSweptHairline, 0.014f);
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
    AddUniform(figure, kFace, {kWine.Shaded(1.2f), kPatentLeather, kCharcoal});
    AddRollNeck(figure, kGold.color, 0.02f);
    for (const float y : {0.96f, 1.03f, 1.1f, 1.17f}) {
        const float reach = 0.045f + (y - 0.96f) * 0.12f;
        figure.Add(Region::Trunk, Panel(figure, {{y - 0.006f, -reach, reach}, {y + 0.006f, -reach, reach}}, 1, kGold));
        for (const float x : {-reach, reach}) AddButtons(figure, kGold, x, {y});
    }
    AddScalp(figure, kFace.hair, kShortHairline, 0.016f);
    AddMoustache(figure, kFace.hair, 0.125f, 0.03f);
    AddPeakedCap(figure, kWine.Shaded(1.2f), kPatentLeather);
}

Posture OnWatch() {
    Posture posture;
    posture.chest.x = -3;
    posture.head.x = 4;
    posture.rightArm = posture.leftArm = {{0.33, 0.77, 0.08}, {1, 0, -0.7}, {}, {-0.5, 0, -1}, 1};
    posture.rightLeg = posture.leftLeg = {{0.16, 0, 0}, 0, 16};
    posture.face = {.browLift = -0.008, .browTilt = -14, .mouthWidth = 0.05, .smile = -0.01};
    return posture;
}

// He draws back, whirls his fist like a windmill, and lets fly.
Posture Punching(float time) {
    constexpr float kBlowAt = 1.6f;
    Posture coiled = OnWatch();
    coiled.shift = {0.03, -0.07, -0.12};
    coiled.hips.y = 22;
    coiled.chest = {-10, 26, 0};
    coiled.head = {8, -44, 0};
    coiled.rightArm = {{0.42, 1.3, -0.2}, {0.3, -1, -0.4}, {}, {-0.5, 0, 1}, 1};
    coiled.leftArm = {{0.25, 1.2, 0.38}, {1, -0.6, 0}, {}, {-0.3, -1, 0}, 1};
    coiled.rightLeg.sole.z = -0.16f;
    coiled.leftLeg.sole.z = 0.16f;
    coiled.face = {
        .browLift = -0.012, .browTilt = -26, .mouthWidth = 0.068, .mouthOpen = 0.014, .smile = 0.008, .smirk = 8};

    Posture poised = coiled;
    poised.shift = {0.06, -0.06, -0.2};
    poised.chest = {-20, 40, 0};
    poised.head = {14, -56, 0};
    poised.leftLeg = {{0.14, 0.24, 0.2}, -15, 10};

    Posture blow = coiled;
    blow.shift = {-0.04, -0.12, 0.2};
    blow.hips = {8, -22, 0};
    blow.chest = {8, -34, 0};
    blow.head = {-12, 46, 0};
    blow.rightArm = {{0.5, 1.33, 0.33}, {1, -0.5, -1}, {}, -kUp, 1};
    blow.leftArm = {{0.3, 0.95, -0.1}, {0.5, 0, -1}, {}, -kRight, 1};
    blow.rightLeg.roll = 42;
    blow.leftLeg.sole.z = 0.36f;
    blow.face.mouthOpen = 0.034f;
    blow.face.smile = -0.01f;

    Posture proud = OnWatch();
    proud.rightArm = proud.leftArm = kHandOnHip;
    Grin(proud.face, 0.3f);

    Posture posture = Through(time, {{0, OnWatch()},
                                     {0.3, coiled},
                                     {1.05, coiled},
                                     {1.35, poised},
                                     {kBlowAt - 0.12f, poised},
                                     {kBlowAt, blow},
                                     {2.05, blow},
                                     {2.5, proud}});
    const float whirl = Ramp(0.15f, 0.35f, time) * Ramp(1.3f, 1.1f, time), turns = time * (1.6f + 1.2f * time);
    const Vec3 circling(0.5f, kShoulderY + 0.3f * Cycle(turns), -0.3f * Cycle(turns, 1, -0.25f));
    posture.rightArm.wrist = Lerp(posture.rightArm.wrist, circling, whirl);
    posture.rightArm.elbow = Lerp(posture.rightArm.elbow, Vec3(1, -0.1, 0), whirl);
    posture.rightArm.palm = Lerp(posture.rightArm.palm, -kRight, whirl);
    return posture;
}

AnimatorControllerPtr GuardController() {
    // He is larger than the clips are made for, so his stride covers about 2 m a second.
    constexpr Gait kMarch{1.75, 0.62, 0.52, 0.25};
    const auto march = [&](float phase) {
        Posture posture = Striding(kMarch, phase);
        posture.face = OnWatch().face;
        posture.rightArm.fist = posture.leftArm.fist = 1;
        return posture;
    };
    const AnimatorLayer layer{.states = {{"Idle",
                                          {{Share(Bake("Idle", kStandingSeconds, Playing::Looped,
                                                       [](float phase) { return Standing(OnWatch(), phase); }))}}},
                                         {"Walk", {{Share(Bake("Walk", kMarch.seconds, Playing::Looped, march))}}},
                                         {"Punch", {{Share(Bake("Punch", 3, Playing::Once, Punching))}}}},
                              .transitions = {{{}, "Punch", "Punch", true, 0.15},
                                              {"Punch", "Idle", {}, true, 0.3},
                                              {"Idle", "Walk", "Walk", true, 0.12},
                                              {"Walk", "Idle", "Walk", false, 0.2}}};
    return std::make_shared<AnimatorController>(
        AnimatorController{{{"Walk"}, {"Punch", ParameterType::Trigger}}, {layer}});
}

// Chest out and fists on hips, with a salute now and then.
AnimatorControllerPtr OfficerController() {
    Posture proud;
    proud.chest.x = -6;
    proud.head.x = 3;
    proud.rightArm = proud.leftArm = kHandOnHip;
    proud.rightLeg = proud.leftLeg = {{0.15, 0, 0}, 0, 16};
    proud.face.smile = 0.02f;
    Posture saluting = proud;
    saluting.rightArm = kSaluting;
    Grin(saluting.face, 0.4f);
    const auto clip = Share(Bake("Idle", kStandingSeconds, Playing::Looped, [&](float phase) {
        return Standing(Through(phase, {{0.32, proud}, {0.39, saluting}, {0.58, saluting}, {0.66, proud}}), phase);
    }));
    return std::make_shared<AnimatorController>(AnimatorController{.layers = {{.states = {{"Idle", {{clip}}}}}}});
}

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
    guard.renderer->skeleton->Owner().SetLocalScale(Vec3(1.14f));
    return guard;
}

StaffModel BuildOfficer(Object& root, int index) {
    static const Physique* const physiques[kOfficerCount] = {&MalePhysique(), &FemalePhysique(), &MalePhysique()};
    static const FigureMeshes meshes[kOfficerCount] = {Figure::Make(*physiques[0], Sergeant),
                                                       Figure::Make(*physiques[1], Captain),
                                                       Figure::Make(*physiques[2], Commissionaire)};
    static const AnimatorControllerPtr controller = OfficerController();
    return BuildStaff(root, *physiques[index], meshes[index], controller);
}

MeshPtr GlovedHand() {
    static const MeshPtr mesh = [] {
        Shape glove = Ellipsoid({0.026, 0.05, 0.05}, 12).Turned(0, -25, 0).At(0.036f, -0.002f, -0.022f);
        for (int finger = 0; finger < 4; ++finger) {
            Path curl;
            for (const Vec2& point : Arc({}, 0.032f, -15, 195 - finger * 12.f, 7))
                curl.push_back({point.x, 0.032f - finger * 0.0225f, point.y});
            glove += Tube(curl, {0.0135f, 0.012f}, 8) + Sphere(0.012f, 8).At(curl.back());
        }
        const Path thumb = Curve({{0.034, 0.01, -0.052}, {0.002, 0.034, -0.042}, {-0.024, 0.05, -0.02}}, 3);
        glove += Tube(thumb, {0.021f, 0.0135f}, 8) + Sphere(0.0135f, 8).At(thumb.back());

        const Shape arm{Lathe({{0.028, -0.02}, {0.029, 0.02}, {0.04, 0.045}}).Painted(kLinen),
                        Lathe({{0.03, 0.04}, {0.046, 0.04}, {0.064, 0.5}, {0, 0.5}}).Painted(kNavy),
                        Lathe({{0.0485, 0.065}, {0.049, 0.079}}).Row(2, {0, 0.026, 0}).At(0, 0.013f, 0).Painted(kGold)};
        return (glove.Painted(kLinen) +
                arm.Turned(Quat(kUp, glm::normalize(Vec3(0.35, -0.5, -1)))).At(0.046f, -0.012f, -0.06f))
            .Finish();
    }();
    return mesh;
}

}  // namespace art
