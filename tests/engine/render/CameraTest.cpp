/*
 * Checks the mapping between screen points and world rays, rendering without graphics, and the
 * easing of a virtual camera. The expected numbers rest on a 1280 by 720 screen unless a camera
 * has a target texture, whose size then applies.
 */
#include "engine/render/Camera.h"

#include "engine/render/Rendering.h"
#include "engine/render/VirtualCamera.h"
#include "tests/support/RunTest.h"

namespace {

using Cameras = RunTest;

TEST_F(Cameras, ARayThroughAScreenPointLeadsBackToIt) {
    Camera& camera = Object::Create("Camera", {1, 2, 3}, {20, 50, 0}).Add<Camera>();
    const Ray ray = camera.ScreenPointToRay({1000, 100});
    EXPECT_LT(glm::distance(*camera.WorldToScreen(ray.At(7)), Vec2(1000, 100)), 0.1f);
    // A point behind the camera has no place on the screen, so the result is empty.
    EXPECT_FALSE(camera.WorldToScreen(ray.At(-7)));
    EXPECT_LT(glm::distance(camera.ScreenPointToRay({640, 360}).direction, camera.Owner().Forward()), 1e-5f);
}

TEST_F(Cameras, ANarrowPictureKeepsTheSidesOfTheView) {
    Camera& camera = Object::Create("Camera").Add<Camera>();
    camera.narrowestAspect = 16.f / 9;
    const Vec3 rightEdge = camera.ScreenPointToRay({1280, 360}).At(5);
    // 400 by 300 is narrower than 16:9, so the width of the view is kept and the height grows: the
    // old right edge at x = 1280 now lands at x = 400.
    camera.target = std::make_shared<RenderTexture>(400, 300);
    EXPECT_NEAR(camera.WorldToScreen(rightEdge)->x, 400, 0.1f);
    EXPECT_LT(glm::distance(camera.ScreenPointToRay({400, 150}).At(5), rightEdge), 1e-3f);
}

TEST_F(Cameras, WithoutGraphicsAPhotoIsPlainAndTheMainCameraStays) {
    Camera& main = Object::Create("Camera").Add<Camera>();
    Camera& photo = Object::Create("Photo").Add<Camera>();
    EXPECT_EQ(Camera::Main().TryGet(), &main);

    photo.target = std::make_shared<RenderTexture>(48, 64);
    photo.Render();
    EXPECT_EQ(photo.ReadPixels().bytes.size(), 48u * 64 * 3);
    EXPECT_EQ(Rendering::Screenshot().width, 1280);
}

TEST_F(Cameras, AVirtualCameraEasesTheViewToItsTargetAndBack) {
    Object& head = Object::Create("Head", {0, 2, 0});
    VirtualCamera& virtualCamera = head.Add<VirtualCamera>();
    Camera& camera = head.AddChild("Camera").Add<Camera>();
    virtualCamera.fieldOfView = 50;
    virtualCamera.trackingTarget = Object::Create("Target", {5, 0, 0});
    // The offset raises the aim to (5, 2, 0), level with the head at (0, 2, 0), so the finished
    // turn points straight along x.
    virtualCamera.lookAtOffset = {0, 2, 0};
    Step(5);
    EXPECT_THAT(camera.Owner().Forward().x, testing::AllOf(testing::Gt(0), testing::Lt(0.5f)));

    RunFor(1);
    EXPECT_NEAR(camera.Owner().Forward().x, 1, 1e-3f);
    EXPECT_NEAR(camera.fieldOfView, 50, 0.01f);

    // Without a target the view eases back to the head's own forward direction, z.
    virtualCamera.trackingTarget->Destroy();
    RunFor(1);
    EXPECT_NEAR(camera.Owner().Forward().z, 1, 1e-3f);
}

}  // namespace
