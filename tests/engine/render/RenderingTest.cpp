/*
 * Renders small scenes and compares single pixels of the picture with the colours expected. Tests
 * place objects with AddCube and AddFigure, then call SeenAt, which takes a fresh screenshot and
 * reads the pixel where the camera puts a world point, so a change made between two calls shows in
 * the second. Coloured cubes glow, which lets their colour be compared whatever the light. After a
 * relaunch or a switch to another scene, AddCamera must run again before the next look.
 */
#include "engine/render/Rendering.h"

#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/Outline.h"
#include "engine/render/Quality.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "tests/support/RunTest.h"

namespace {

constexpr Color kBlue{0, 0, 1};

// With hard edges, as a box of the art has. One that glows shows in its own colour, whatever the light.
Mesh Cube(float side, bool glows) {
    Mesh mesh;
    for (const Vec3& normal : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) {
        // Shifting the components of the normal gives a vector at right angles to it: (1, 0, 0)
        // gives (0, 0, 1), and the cross product then gives (0, -1, 0).
        const Vec3 across(normal.y, normal.z, normal.x), along = glm::cross(normal, across);
        // The indices go in before the corners, while the vertex count is still the index of this
        // face's first corner. Faces share no vertices, so that each corner can carry the normal
        // of its own face.
        for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(mesh.vertices.size() + corner);
        for (const Vec3& corner : {-across - along, across - along, across + along, along - across}) {
            mesh.vertices.push_back(
                {.position = (normal + corner) * side / 2.f, .normal = normal, .glow = glows ? 1.f : 0});
        }
    }
    return mesh;
}

Material Flat(Color color) { return {.color = color}; }

Color PixelOf(const Bitmap& picture, int x, int y) {
    const std::uint8_t* pixel = picture.At(x, y);
    return {pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f};
}

MATCHER_P(Resembles, wanted, "") {
    *result_listener << arg.r << ", " << arg.g << ", " << arg.b;
    // The distance is over all three channels together; one channel alone may be off by about 20
    // of 255.
    return glm::length(Vec3(arg.r - wanted.r, arg.g - wanted.g, arg.b - wanted.b)) < 0.08f;
}

// A camera five metres before the origin, with black behind everything.
class Picture : public RunTest {
protected:
    Picture() : RunTest({.screenSize = {320, 240}, .graphics = true}) { AddCamera(); }

    void AddCamera() {
        camera = Object::Create("Camera", {0, 0, -5}).Add<Camera>();
        camera->background = kBlack;
    }

    // A white one takes light and shadow; any other glows.
    static MeshRenderer& AddCube(Vec3 position, float side, Material material) {
        const auto mesh = std::make_shared<Mesh>(Cube(side, material.color != kWhite));
        return Object::Create("Cube", position).Add<MeshRenderer>(mesh, material);
    }

    // A cube that hangs on one bone and has a blend shape of twice its size.
    static SkinnedMeshRenderer& AddFigure(Material material) {
        Mesh mesh = Cube(1, true);
        mesh.skin.resize(mesh.vertices.size());
        mesh.bindPoses = {Mat4(1)};
        BlendShape& swollen = mesh.blendShapes.emplace_back();
        // An offset equal to the position doubles it at weight 100, so a half side of 0.5 becomes
        // 1.
        for (const Vertex& vertex : mesh.vertices) swollen.positionOffsets.push_back(vertex.position);

        Object& root = Object::Create("Figure");
        auto& figure = root.Add<SkinnedMeshRenderer>(std::make_shared<Mesh>(mesh), material);
        figure.skeleton = root.Add<Skeleton>();
        figure.skeleton->bones = {root.AddChild("Bone")};
        return figure;
    }

    Color SeenAt(Vec3 point, Vec2 pixelsOff = {}) const {
        const Bitmap screen = Rendering::Screenshot();
        // WorldToScreen counts from the bottom and a bitmap from the top, hence the flip below.
        // The offset is added before it, so a positive y moves up. The point must have a place on
        // the screen, as the result is dereferenced unchecked.
        const glm::ivec2 pixel = *camera->WorldToScreen(point) + pixelsOff;
        return PixelOf(screen, pixel.x, screen.height - 1 - pixel.y);
    }

    Ref<Camera> camera;
};

TEST_F(Picture, ShowsAMeshWhereTheCameraSaysAtEveryQualityAndInASecondRun) {
    for (const int quality : {Quality::kHigh, Quality::kMedium, Quality::kLow}) {
        Quality::SetLevel(quality);
        AddCube({2, 1, 0}, 1, Flat(kRed));
        AddCube({-2, 1, 0}, 1, {Shading::Concealed});
        AddCube({2, -1, 0}, 1, Flat(kRed)).Owner().layer = 12;
        camera->cullingMask = ~LayerMask{12};

        // The one visible cube is at the top right, so a picture flipped either way would show red
        // at one of the black points.
        EXPECT_THAT(SeenAt({2, 1, 0}), Resembles(kRed));
        EXPECT_THAT(SeenAt({-2, 1, 0}), Resembles(kBlack));
        EXPECT_THAT(SeenAt({2, -1, 0}), Resembles(kBlack));
        Relaunch();
        AddCamera();
    }
}

TEST_F(Picture, AShadowFollowsItsCasterAndLeavesTheScenerysShadowsAlone) {
    // The sun stands at 45 degrees to the left, so a cube 2 above the floor throws its shadow 2 to
    // the right, from x -3 to x -1.
    Object::Create("Sun").Add<Lighting>().toSun = {-1, 1, 0};
    camera->Owner().SetLocal({{0, 8, 0}, Euler(90, 0, 0)});
    // The top of this cube lies at y 0 and serves as the floor.
    AddCube({0, -10, 0}, 20, {}).isStatic = true;
    AddCube({-3, 2, 2}, 1, {}).isStatic = true;
    Object& mover = AddCube({-3, 2, -2}, 1, {}).Owner();
    const Color sunlit = SeenAt({3, 0, 0}), shade = SeenAt({-1, 0, 2});
    EXPECT_LT(shade.r, sunlit.r - 0.15f);
    EXPECT_THAT(SeenAt({-1, 0, -2}), Resembles(shade));

    // The mover now stands inside the static cube, so the shadow at its old place must go. Once it
    // is switched off, the static cube's own shadow must still be there.
    mover.SetPosition({-3, 2, 2});
    EXPECT_THAT(SeenAt({-1, 0, -2}), Resembles(sunlit));
    mover.SetActive(false);
    EXPECT_THAT(SeenAt({-1, 0, 2}), Resembles(shade));
}

TEST_F(Picture, AMeshWhosePlaceIsNotANumberIsLeftOut) {
    AddCube({}, 1, Flat(kRed));
    // NaN fails every ordered comparison, so a plain test for being out of bounds would let such a
    // place through.
    AddCube(Vec3(NAN), 1, {});
    AddCube({0, NAN, 0}, 1, {Shading::Glass});
    EXPECT_THAT(SeenAt({}), Resembles(kRed));
    EXPECT_EQ(Rendering::LastFrame().drawCalls, 1);
}

TEST_F(Picture, AWindowOfOnePixelIsDrawn) {
    options.screenSize = {1, 1};
    Relaunch();
    AddCamera();
    AddCube({}, 8, Flat(kRed));
    Object::Create("Canvas").Add<Canvas>().Owner().AddChild("Caption").Add<Label>().SetText("Too small to read");
    EXPECT_THAT(PixelOf(Rendering::Screenshot(), 0, 0), Resembles(kRed));
}

TEST_F(Picture, SceneryIsBatchedAndCulledAndComesAndGoesWithItsScene) {
    SceneManager::Register({"Empty", [this] { AddCamera(); }});
    SceneManager::Register({"Annex", [] {
                                for (int i = 0; i < 50; ++i) {
                                    AddCube({1, 0, 1}, 1, Flat(kGreen)).isStatic = true;
                                    // The camera stands at z -5, so these 50 lie behind it and
                                    // must not add to the counts below.
                                    AddCube({1, 0, -30}, 1, Flat(kRed)).isStatic = true;
                                }
                            }});
    EXPECT_THAT(SeenAt({1, 0, 1}), Resembles(kBlack));

    const auto load = SceneManager::LoadInBackground("Annex", SceneMode::Additive);
    ASSERT_TRUE(Eventually([&] { return load->isDone; }));
    EXPECT_THAT(SeenAt({1, 0, 1}), Resembles(kGreen));
    EXPECT_EQ(Rendering::LastFrame().drawCalls, 1);
    EXPECT_EQ(Rendering::LastFrame().triangles, 50 * 12);

    // A weak pointer does not keep the mesh alive, so it tells whether anything still holds it
    // once its scene is gone.
    const std::weak_ptr<const Mesh> mesh = FindComponent<MeshRenderer>()->mesh;
    SceneManager::Load("Empty");
    Step();
    EXPECT_THAT(SeenAt({1, 0, 1}), Resembles(kBlack));
    EXPECT_TRUE(mesh.expired());
}

TEST_F(Picture, AFigureFollowsItsBonesAndItsLeadersBlendShape) {
    SkinnedMeshRenderer& body = AddFigure({Shading::Concealed});
    SkinnedMeshRenderer& shirt = AddFigure(Flat(kRed));
    shirt.shapeLeader = body;
    shirt.Owner().SetPosition({40, 0, 0});
    // The bone is a child of the shirt's object, so it is placed after that has moved; the other
    // order would carry it along to x 40.
    shirt.skeleton->bones[0]->SetPosition({0, 1, 0});
    EXPECT_THAT(SeenAt({0, 1, 0}), Resembles(kRed));
    // 0.9 lies outside a half side of 0.5, but inside the doubled one of 1.
    EXPECT_THAT(SeenAt({0.9f, 1, 0}), Resembles(kBlack));

    body.SetBlendShapeWeight(0, 100);
    EXPECT_THAT(SeenAt({0.9f, 1, 0}), Resembles(kRed));
}

TEST_F(Picture, AnItemShowsRedInsideAGreenHologram) {
    AddFigure({Shading::Hologram, kGreen}).SetBlendShapeWeight(0, 100);
    AddCube({}, 0.5f, {Shading::Hologram, kRed});

    const Color item = SeenAt({}), body = SeenAt({0.8f, 0, 0});
    EXPECT_GT(item.r, item.g + 0.6f);
    EXPECT_GT(body.g, body.r + 0.15f);
}

TEST_F(Picture, AnOutlineClosesRoundHardEdgesAndTakesInChildrenWhenAsked) {
    Object& parent = AddCube({}, 1, Flat(kBlue)).Owner();
    AddCube({2, 0, 0}, 1, Flat(kBlue)).Owner().SetParent(parent);
    Outline& outline = parent.Add<Outline>();
    outline.profile = {.color = kGreen, .width = 18};
    // Seen from this camera, both points lie on the silhouette. Faces pushed out along their own
    // normals would part at the corner, and the pixel diagonally outside it would stay black.
    const Vec3 corner(0.5f, 0.5f, -0.5f), childEdge(2.5f, 0, -0.5f);
    EXPECT_THAT(SeenAt(corner, {2, 2}), Resembles(kBlack));

    outline.highlighted = true;
    EXPECT_THAT(SeenAt(corner, {2, 2}), Resembles(kGreen));
    EXPECT_THAT(SeenAt(corner, {-2, -2}), Resembles(kBlue));
    EXPECT_THAT(SeenAt(childEdge, {2, 0}), Resembles(kBlack));

    outline.profile.includesChildren = true;
    EXPECT_THAT(SeenAt(childEdge, {2, 0}), Resembles(kGreen));
}

TEST_F(Picture, APhotoIsUprightBothReadBackAndShownOnASprite) {
    AddCube({-1, 1, 0}, 1, Flat(kRed));
    Camera& photo = Object::Create("Photo", {0, 0, -3}).Add<Camera>();
    photo.background = kBlue;
    photo.target = std::make_shared<RenderTexture>(61, 60);
    photo.Render();
    const Bitmap pixels = photo.ReadPixels();
    // The cube is up and to the left of the photo's camera. A photo read upside down would have it
    // near row 45.
    EXPECT_THAT(PixelOf(pixels, 15, 15), Resembles(kRed));
    EXPECT_THAT(PixelOf(pixels, 15, 45), Resembles(kBlue));

    Object::Create("Print", {0, 0, -3}).Add<SpriteRenderer>().texture = photo.target;
    EXPECT_THAT(SeenAt({-0.25f, 0.25f, -3}), Resembles(kRed));
    // The screen's own background is black, so blue here can come only from the print.
    EXPECT_THAT(SeenAt({0.25f, 0.25f, -3}), Resembles(kBlue));
}

TEST_F(Picture, TextAtTheFarEndOfASignStaysOnTopOfIt) {
    // The turn takes the right end away from the camera: the label's centre lies about 0.96
    // farther than the board's, though the label is 0.01 in front of the surface. Drawn in order
    // of the distance of their centres, the board would cover the text.
    Object& sign = Object::Create("Sign", {}, {0, -40, 0});
    WorldText& label = sign.AddChild("Label", {1.5f, 0, -0.01f}).Add<WorldText>();
    label.style = {.size = 3, .bold = true};
    SpriteRenderer& board = sign.Add<SpriteRenderer>();
    board.size = {5, 3};
    board.color = kBlue;
    EXPECT_THAT(SeenAt(label.Owner().Position()), Resembles(kBlue));

    label.text = "I";
    EXPECT_THAT(SeenAt(label.Owner().Position()), Resembles(kWhite));
}

TEST_F(Picture, TheForegroundShowsEvenFromInsideAWall) {
    AddCube({}, 3, Flat(kBlue));
    AddCube({}, 1, Flat(kRed)).Owner().layer = 9;
    EXPECT_THAT(SeenAt({}), Resembles(kBlue));

    // The wall's near side at z -1.5 hides the small cube's at -0.5 until the cube's layer is in
    // this mask.
    camera->foregroundMask = {9};
    EXPECT_THAT(SeenAt({}), Resembles(kRed));
}

}  // namespace
