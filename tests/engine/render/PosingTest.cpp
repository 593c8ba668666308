/*
 * Checks that a PoseBatch turns a plain and a skinned mesh into world-space vertices in one shared
 * vector. Add takes in a mesh's present state and returns the index where its vertices begin, and
 * Pose then works them out. The test changes both objects between the two calls, so a pose taken
 * from their later state fails.
 */
#include "engine/render/Posing.h"

#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/support/RunTest.h"

namespace {

// Long enough to be shared out in several pieces, with each vertex where no other is.
Mesh Strip(std::size_t length) {
    Mesh mesh;
    for (std::size_t i = 0; i < length; ++i) {
        mesh.vertices.push_back({.position = {i * .001f, 1, 0}, .normal = kForward});
    }
    return mesh;
}

MATCHER_P(IsNear, wanted, "") {
    *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::length(arg - wanted) < 1e-3f;
}

using Posed = RunTest;

// A plain mesh follows its object; a skinned one half swells by its blend shape, then follows its bones, between
// which its far half is shared evenly.
TEST_F(Posed, ABatchOfMeshesPosesEachAsItStoodWhenAdded) {
    constexpr std::size_t kLength = 2500;
    Object& box = Object::Create("Box", {0, 0, 5}, {0, 90, 0});
    const auto& plain = box.Add<MeshRenderer>(std::make_shared<Mesh>(Strip(kLength)), Material{});

    Mesh skinnedMesh = Strip(kLength);
    skinnedMesh.bindPoses = {Mat4(1), Mat4(1)};
    skinnedMesh.skin.resize(kLength);
    for (std::size_t i = kLength / 2; i < kLength; ++i) skinnedMesh.skin[i].weights = Vec4(.5f, .5f, 0, 0);
    for (std::size_t i = 0; i < kLength; ++i) skinnedMesh.skin[i].bones = {0, 1};
    BlendShape& swollen = skinnedMesh.blendShapes.emplace_back();
    swollen.positionOffsets.assign(kLength, Vec3(0, 2, 0));
    Object& figure = Object::Create("Figure");
    auto& skinned = figure.Add<SkinnedMeshRenderer>(std::make_shared<Mesh>(skinnedMesh), Material{});
    skinned.skeleton = figure.Add<Skeleton>();
    skinned.skeleton->bones = {figure.AddChild("Still"), figure.AddChild("Raised")};
    skinned.skeleton->bones[1]->SetLocalPosition({0, 4, 0});
    // Weights count in hundredths: 50 of an offset of 2 lifts y from 1 to 2.
    skinned.SetBlendShapeWeight(0, 50);

    // Three vertices stand in the vector beforehand, so the meshes must begin at 3 and 2503.
    std::vector<PosedVertex> posed(3);
    PoseBatch batch;
    EXPECT_EQ(batch.Add(posed, plain, *plain.mesh), 3u);
    EXPECT_EQ(batch.Add(posed, skinned, *skinned.mesh), 3 + kLength);
    box.SetPosition({9, 9, 9});
    skinned.SetBlendShapeWeight(0, 0);
    batch.Pose(posed);

    ASSERT_EQ(posed.size(), 3 + 2 * kLength);
    // The far half begins at 1250, so of these indices only the last falls in it.
    for (const std::size_t i : {std::size_t{0}, std::size_t{1023}, std::size_t{1024}, kLength - 1}) {
        const float along = i * .001f;
        const PosedVertex& moved = posed[3 + i];
        // A quarter turn about y takes x to -z and forward to right, so (along, 1, 0) becomes (0,
        // 1, 5 - along).
        EXPECT_THAT(moved.position, IsNear(Vec3(0, 1, 5 - along))) << i;
        EXPECT_THAT(moved.normal, IsNear(kRight)) << i;
        // Half of the still bone's 0 and half of the raised one's 4.
        const float raised = i < kLength / 2 ? 0 : 2;
        EXPECT_THAT(posed[3 + kLength + i].position, IsNear(Vec3(along, 2 + raised, 0))) << i;
    }
}

}  // namespace
