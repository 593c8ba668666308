/*
 * Builds shapes and judges them by the finished geometry: signed volume shows that a mesh is
 * closed, and normals are compared with the winding of their triangles. Both helpers walk the
 * index list in threes, so it has to hold whole triangles. The last test reads alpha values from a
 * finished stencil texture instead.
 */
#include <gmock/gmock.h>

#include "art/shapes/Pictures.h"
#include "art/shapes/Solids.h"

namespace art {
namespace {

// Right only for a closed surface whose triangles all face outwards.
float Volume(const Mesh& mesh) {
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int n) { return mesh.vertices[mesh.indices[i + n]].position; };
        // This is the signed volume of the tetrahedron between the origin and the triangle.
        // Triangles that face the origin subtract, which leaves the enclosed volume.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

int NormalsAgainstTheirTriangles(const Mesh& mesh) {
    int against = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int n) { return mesh.vertices[mesh.indices[i + n]]; };
        const Vec3 facing =
            glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
        // Negating the comparison also counts a NaN normal as against, which a plain <= would let
        // through.
        for (int n = 0; n < 3; ++n) against += !(glm::dot(facing, corner(n).normal) > -1e-6f);
    }
    return against;
}

TEST(Shapes, SolidsAreClosedAndFaceOutwards) {
    // The L covers 1 × 2 plus 1 × 1, so an extrusion by 1 encloses 3.
    const Contour clockwiseL{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    const struct {
        const char* name;
        Shape shape;
        float volume;
    } solids[] = {
        {"box", Box({1, 2, 3}), 6},
        {"rounded box", RoundedBox({1, 2, 3}, 0.05f), 6},
        {"sphere", Sphere(1, 48), 4 * kPi / 3},
        {"cone", Cone(1, 0, 3, 48), kPi},
        {"downward capsule", Capsule({}, {0, -2, 0}, 1, 48), 2 * kPi + 4 * kPi / 3},
        {"torus", Torus(2, 1, 48, 48), 4 * kPi * kPi},
        {"tube", Tube({{0, 0, 0}, {0, 0, 1}, {0, 0, 2}}, 1, 48), 2 * kPi},
        {"concave extrusion", Extrusion(clockwiseL, 1, 0.02f), 3},
        {"mirrored", Box(Vec3(1)).At(2, 0, 0).Paired(), 2},
        {"sheared", Box(Vec3(1)).Warped([](Vec3 p) { return p + kRight * p.y * 3.f; }), 1},
    };
    for (const auto& [name, shape, volume] : solids) {
        // Away from the origin, a hole would change the sum.
        EXPECT_NEAR(Volume(shape.At(3, 4, 5).Data()), volume, volume * 0.02f) << name;
        EXPECT_EQ(NormalsAgainstTheirTriangles(shape.Data()), 0) << name;
    }
}

TEST(Shapes, AStencilPartsOneColourFromAnotherByAGap) {
    const TexturePtr stencil = Stencil(Oblong({2, 2}) + Oblong({1, 1}).Painted(kRed).At(0, 0, -1), 72);

    std::vector<int> alphas;
    // If 2 units fill the 72 pixels, the red square spans 18 to 54: 10 is in the outer colour, 18
    // on the border, 36 inside red.
    for (const int x : {0, 10, 18, 36}) alphas.push_back(stencil->Pixels().At(x, 36)[3]);
    EXPECT_THAT(alphas, testing::ElementsAre(0, 255, 0, 255));
}

}  // namespace
}  // namespace art
