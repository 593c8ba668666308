/*
 * Builds the bee and its hive by stacking rings along y. Each mesh is made on the first call and
 * shared by later ones. The bee is drawn upright and then tipped to fly forwards, while the hive
 * hangs its parts on kBeehiveCenter.
 */
#include "art/props/Bees.h"

#include "art/place/Palette.h"
#include "art/shapes/Solids.h"

namespace art {

using namespace palette;

MeshPtr Bee() {
    static const MeshPtr mesh = [] {
        const Contour profile = Arc({}, 0.048f, -90, 90, 7);
        Shape body;
        // Every band is a lathe of its own, so the stripes change colour sharply. Band 0 is the
        // tail, and the later quarter turn about x sends the other end to +z. The wings, by
        // contrast, are placed after that turn.
        for (std::size_t band = 0; band + 1 < profile.size(); ++band) {
            const bool isDark = band == 1 || band == 3;
            body += Lathe({profile[band], profile[band + 1]}, 8).Painted(isDark ? kCharcoal : Glowing(kLemon, 0.3f));
        }
        return Shape{
            (body.Scaled({1, 1.4f, 1}) + Cone(0, 0.01f, 0.03f, 4).Painted(kCharcoal).At(0, -0.09f, 0)).Turned(90, 0, 0),
            Sphere(0.011f, 5).Painted(Glossy(kCharcoal)).At(0.02f, 0.015f, 0.052f).Paired(),
            Ellipsoid({0.045f, 0.004f, 0.024f}, 6)
                .At(0.045f, 0, 0)
                .Turned(0, 15, 40)
                .Painted(Glowing(Rgb(0xe4f6ff), 0.6f))
                .At(0.005f, 0.04f, 0)
                .Paired(),
        }
            .Finish();
    }();
    return mesh;
}

MeshPtr Beehive() {
    static const MeshPtr mesh = [] {
        Shape skep;
        // The coils follow an arc, x giving the ring's radius and y its height. At 80 degrees the
        // radius is 0.033, less than the coil's own 0.05, so the top closes.
        for (const Vec2& coil : Arc({}, 0.19f, -15, 80, 5)) skep += Torus(coil.x, 0.05f, 10, 5).At(0, coil.y * 1.6f, 0);
        return Shape{
            skep.Graded(kOrange, kLemon).At(kBeehiveCenter - kUp * 0.1f),
            Ellipsoid({0.055f, 0.06f, 0.03f}, 8).Painted(kCharcoal).At(kBeehiveCenter + Vec3(0, -0.12f, -0.22f)),
            Cylinder(0.29f, 0.04f, 10).Painted(kWalnut).At(0, 1.09f, 0),
            Cone(0.05f, 0.035f, 1.1f, 6).Painted(kWalnut).Creased(),
        }
            .Finish();
    }();
    return mesh;
}

}  // namespace art
