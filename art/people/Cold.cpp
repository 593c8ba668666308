/*
 * Makes two small meshes for the nose, each built on the first call and shared by later ones.
 */
#include "art/people/Cold.h"

#include "art/place/Palette.h"
#include "art/shapes/Solids.h"

namespace art {

using namespace palette;

MeshPtr SoreNose() {
    static const MeshPtr mesh = Ellipsoid({0.044f, 0.036f, 0.046f}, 10)
                                    .Graded({kCrimson, 0.5f, 0.25f}, {kCoral, 0.5f, 0.25f})
                                    .At(0, 0.012f, -0.018f)
                                    .Finish();
    return mesh;
}

MeshPtr Dewdrop() {
    // Drawn one unit long below the origin and then scaled, so kDewdropLength alone sets its size:
    // 0.24 * 0.11 makes it 26 mm in radius at its widest.
    static const MeshPtr mesh =
        Lathe({{0, -1}, {0.17f, -0.94f}, {0.24f, -0.78f}, {0.19f, -0.6f}, {0.1f, -0.35f}, {0.13f, 0}}, 7)
            .Scaled(kDewdropLength)
            .Graded({kSnot, 0.9f, 0.35f}, {kLeaf, 0.9f, 0.35f})
            .Finish();
    return mesh;
}

}  // namespace art
