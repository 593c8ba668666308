/*
 * Checks which face a ray from the camera meets first. A table pairs functions that build a scene
 * with the distance that NearestDrawn should report, or with nothing where the ray should find no
 * face. One loop builds a scene, casts the ray along the forward axis, compares and destroys the
 * scene, while the camera lives through them all.
 */
#include "engine/render/Picking.h"

#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/support/RunTest.h"

namespace {

// Two metres square, centred on its object, facing back along the forward axis.
MeshPtr Square() {
    Mesh mesh;
    for (const Vec3& corner : {Vec3(-1, -1, 0), Vec3(-1, 1, 0), Vec3(1, 1, 0), Vec3(1, -1, 0)})
        mesh.vertices.push_back({.position = corner, .normal = -kForward});
    // Both triangles wind so that the cross product of their edges points along the normal.
    mesh.indices = {0, 1, 2, 0, 2, 3};
    return std::make_shared<Mesh>(std::move(mesh));
}

using Picked = RunTest;

// Each scene holds squares straight ahead of a camera at the origin, and shows the nearest of them, or none.
TEST_F(Picked, TheNearestThingDrawnAlongARayIsTheNearestSolidFaceThatTheCameraShows) {
    constexpr int kHiddenLayer = 5;
    Camera& camera = Object::Create("Camera").Add<Camera>();
    camera.cullingMask = ~LayerMask{kHiddenLayer};
    const auto square = [](Object& scene, float z, Transform change = {}) -> MeshRenderer& {
        Object& object = scene.AddChild("Square", {0, 0, z}, EulerAngles(change.rotation));
        object.SetLocalScale(change.scale);
        return object.Add<MeshRenderer>(Square());
    };

    const struct {
        std::string_view what;
        std::function<void(Object&)> build;
        std::optional<float> nearest;
    } scenes[] = {
        {"one square", [&](Object& scene) { square(scene, 5); }, 5},
        {"the nearer of two",
         [&](Object& scene) {
             square(scene, 7);
             square(scene, 3);
         },
         3},
        {"one seen from behind", [&](Object& scene) { square(scene, 5, {.rotation = Euler(0, 180, 0)}); }, {}},
        {"one mirrored",
         [&](Object& scene) {
             // The negative scale reverses the winding of the triangles in world space, yet the
             // square still faces the camera and must be hit.
             square(scene, 5, {.scale = {-1, 1, 1}});
         },
         5},
        {"one stretched",
         [&](Object& scene) {
             // The square is flat at z 0, so it stays at 5. Measured in the object's own space,
             // the distance would be 5 / 4.
             square(scene, 5, {.scale = {1, 1, 4}});
         },
         5},
        {"one behind the camera", [&](Object& scene) { square(scene, -5); }, {}},
        {"one on a layer that the camera does not show",
         [&](Object& scene) { square(scene, 5).Owner().layer = kHiddenLayer; },
         {}},
        {"glass before a square",
         [&](Object& scene) {
             square(scene, 5);
             square(scene, 3).material.shading = Shading::Glass;
         },
         5},
        {"a hologram and a concealed one",
         [&](Object& scene) {
             square(scene, 3).material.shading = Shading::Hologram;
             square(scene, 4).material.shading = Shading::Concealed;
         },
         {}},
        {"one that follows its bone",
         [&](Object& scene) {
             Mesh mesh = *Square();
             mesh.skin.resize(mesh.vertices.size());
             mesh.bindPoses = {Mat4(1)};
             Object& figure = scene.AddChild("Figure", {0, 0, 9});
             auto& skinned = figure.Add<SkinnedMeshRenderer>(std::make_shared<Mesh>(std::move(mesh)));
             skinned.skeleton = figure.Add<Skeleton>();
             // The bone stands at 9 - 7 = 2. A pick by the figure's own transform would give 9.
             skinned.skeleton->bones = {figure.AddChild("Bone", {0, 0, -7})};
         },
         2},
    };
    for (const auto& [what, build, nearest] : scenes) {
        SCOPED_TRACE(what);
        Object& scene = Object::Create("Scene");
        build(scene);
        const std::optional<DrawnHit> hit = NearestDrawn(camera, {{0, 0, 0}, kForward});
        // A miss counts as -1 on both sides, so an unexpected hit fails just as an unexpected miss
        // does.
        EXPECT_NEAR(hit ? hit->distance : -1, nearest.value_or(-1), 1e-4f);
        // Squares left standing would be in the way of the next scene's ray.
        scene.DestroyNow();
    }
}

}  // namespace
