/*
 * Builds guests and staff under one root object and checks both their data and their motion. The
 * first tests go through meshes and animation clips in search of broken numbers, and a further one
 * covers how a copied template picks its face. The rest drive an animator through its parameters,
 * let frames pass and then look at its state or at the position of a bone, so the order of
 * setting, stepping and reading matters.
 */
#include "art/people/Guest.h"
#include "art/people/GuestControllers.h"
#include "art/people/Staff.h"
#include "tests/support/RunTest.h"

using namespace art;

namespace {

class People : public RunTest {
protected:
    Object& root = Object::Create("Person");
};

// A NaN or an infinity in one component survives the addition, and opposite infinities add up to
// NaN, so one test covers all three.
bool IsFinite(Vec3 vector) { return std::isfinite(vector.x + vector.y + vector.z); }

// Expects a first blend shape with an offset for each vertex, finite positions and normals, skin
// weights that add up to 1, and indices within the vertex list. A missing blend shape or skin
// entry makes at() throw, which fails the test.
bool IsSound(const Mesh& mesh) {
    if (mesh.blendShapes.at(0).positionOffsets.size() != mesh.vertices.size()) return false;
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vec3 sum = mesh.vertices[i].position + mesh.vertices[i].normal;
        if (!IsFinite(sum) || std::abs(glm::dot(*mesh.skin.at(i).weights, Vec4(1)) - 1) > 1e-4f) return false;
    }
    // The check for emptiness has to come first, because the maximum of an empty range is
    // undefined.
    return !mesh.indices.empty() && std::ranges::max(mesh.indices) < mesh.vertices.size();
}

TEST_F(People, EveryPartOfAGuestHasSoundMeshes) {
    for (const Build build : {Build::Male, Build::Female}) {
        const GuestModel guest = BuildGuest(root.AddChild("Guest"), build);
        for (const Ref<SkinnedMeshRenderer>& part : guest.renderers) {
            part->Owner().SetActive(true);
            // The body is examined again with each part switched on, in case its mesh depends on
            // which parts are active.
            for (const auto& renderer : {part, guest.bodyRenderer}) {
                EXPECT_TRUE(IsSound(*renderer->mesh) && IsSound(*renderer->distantMesh)) << part->Owner().name;
            }
        }
    }
}

TEST_F(People, EveryClipIsFreeOfUndefinedPoses) {
    const StaffModel guard = BuildGuard(root.AddChild("Guard")), officer = BuildOfficer(root.AddChild("Officer"), 0);
    std::vector<AnimationClipPtr> clips = IdleVariations();
    for (const auto& controller : {DeskController(), guard.animator->Controller(), officer.animator->Controller()}) {
        for (const AnimatorLayer& layer : controller->layers) {
            for (const AnimatorState& state : layer.states) {
                for (const Motion& motion : state.motions) clips.push_back(motion.clip);
            }
        }
    }
    for (const AnimationClipPtr& clip : clips) {
        for (const TransformTrack& track : clip->transforms) {
            // Rotating a vector mixes in all four components of the quaternion, so a NaN in one of
            // them shows in the result.
            EXPECT_TRUE(std::ranges::all_of(track.rotation, [](const auto& key) { return IsFinite(key.value * kUp); }))
                << clip->name << ' ' << track.target;
        }
    }
}

TEST_F(People, ACopyOfATemplateTakesTheFaceThatGoesWithItsHair) {
    Object& original = Object::CreateTemplate("Guest");
    const GuestModel guest = BuildGuest(original, Build::Female);
    guest.hair[0]->SetActive(false);
    guest.hair[3]->SetActive(true);
    // Read after the hair is switched, so the inequality below shows that the copy chose a face of
    // its own instead of taking over the template's.
    const MeshPtr firstFace = guest.bodyRenderer->mesh;

    EXPECT_NE(Instantiate(original).FindChild("Body")->Get<SkinnedMeshRenderer>()->mesh, firstFace);
    EXPECT_EQ(guest.bodyRenderer->mesh, firstFace);
}

TEST_F(People, BothControllersHoldEachEmoteForAsLongAsItsBool) {
    const GuestModel guest = BuildGuest(root, Build::Male);
    for (const auto& controller : {WalkingController(), DeskController()}) {
        guest.animator->SetController(controller);
        for (const char* emote : {"Clap", "Victory1", "Victory2", "Salute1", "Salute2", "Happy", "Amazed", "Sad",
                                  "Angry", "Embarrassed", "Afraid", "Sneeze", "Fainted", "Scared"}) {
            guest.animator->SetBool(emote, true);
            // Long enough to show that an emote does not fall back to Idle by itself while its
            // bool is set. Once the bool is cleared, a single frame must suffice.
            RunFor(2.5);
            EXPECT_TRUE(guest.animator->IsInState(emote)) << emote;
            guest.animator->SetBool(emote, false);
            Step();
            EXPECT_TRUE(guest.animator->IsInState("Idle")) << emote;
        }
    }
}

TEST_F(People, AFootThatLiesFlatOnTheGroundDoesNotSlide) {
    const GuestModel guest = BuildGuest(root, Build::Male);
    const Object& foot = *root.FindChild("LeftFoot");
    for (const auto& [blend, velocity, speed] : {std::array{-0.3f, 6.4f, 1.4f}, {-0.2f, 11.4f, 2.5f}}) {
        guest.animator->SetFloat("Blend", blend);
        guest.animator->SetFloat("Vel_x", velocity);
        RunFor(1);
        int planted = 0;
        for (int frame = 0; frame < 120; ++frame) {
            const Vec3 before = foot.Position();
            // The root is moved by hand at 60 frames a second, about 0.023 a frame at speed 1.4.
            // The animation has to carry a planted foot back by as much, to within 0.008.
            root.SetPosition(root.Position() + kForward * speed / 60.f);
            Step();
            // The foot must be low both before and after the frame, which leaves out the frames
            // where it touches down or lifts off.
            if (std::max(before.y, foot.Position().y) > 0.093f) continue;
            ++planted;
            EXPECT_NEAR(foot.Position().z, before.z, 0.008) << speed;
        }
        // Without this, a foot that never came low enough would pass with nothing compared.
        EXPECT_GT(planted, 10) << speed;
    }
}

TEST_F(People, TheGuardsBlowLandsAfterItsWindUp) {
    BuildGuard(root).animator->SetTrigger("Punch");
    const Object& fist = *root.FindChild("LeftFingers");
    // The fist is still behind the root at 1.45 s and more than 1.2 in front of it at 1.6 s, so
    // the blow falls within those 0.15 s.
    RunFor(1.45);
    EXPECT_LT(fist.Position().z, 0);
    RunFor(0.15);
    EXPECT_GT(fist.Position().z, 1.2);
}

}  // namespace
