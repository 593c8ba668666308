/*
 * Renders the particle pictures from small shapes, once, on the first call of Get; later callers
 * share the same set and its textures. Shades of white serve as relief, so that a tint keeps light
 * and dark parts, while the coin and the blast bring their own colours.
 */
#include "art/effects/ParticlePictures.h"

#include "art/place/Palette.h"
#include "art/props/Bags.h"
#include "art/shapes/Pictures.h"
#include "art/shapes/Solids.h"

namespace art {
namespace {

using namespace palette;

Shape Cloud() {
    // One sphere, graded from 0.82 to 1.08 of white, is reused for the five puffs, so each carries
    // its own shading.
    const Shape puff = Sphere(1, 16).Graded(kWhite.Shaded(0.82f), kWhite.Shaded(1.08f));
    return {puff.Scaled(0.62f).At(0, 0.3f, 0), puff.Scaled(0.45f).At(-0.58f, 0, 0),
            puff.Scaled(0.4f).At(0.62f, 0.05f, 0), puff.Scaled(0.46f).At(0.25f, -0.42f, -0.2f),
            puff.Scaled(0.36f).At(-0.36f, -0.48f, -0.2f)};
}

}  // namespace

const ParticlePictures& ParticlePictures::Get() {
    // The names must stay in the order in which the struct declares its members, or the
    // initialiser does not compile.
    static const ParticlePictures pictures{
        .cloud = Picture(Cloud()),
        .wisp = Picture(Tube(Wave(0.13f, 1), {0.02f, 0.08f, 0.08f, 0.02f})),
        .drop = Picture(Layered({Polygon(Teardrop(1.2f, 2.7f)).Painted(kWhite.Shaded(0.62f)),
                                 Polygon(Teardrop(0.96f, 2.1f)).Painted(kWhite.Shaded(0.88f)),
                                 Polygon(Circle(0.3f)).At(-0.35f, 0.2f, 0)}),
                        32),
        .twinkle = Picture(Polygon(Star(4, 1, 0.24f))),
        .star =
            Picture(Layered({Polygon(Star(5, 1, 0.52f)).Painted(kWhite.Shaded(0.8f)), Polygon(Star(5, 0.78f, 0.4f))})),
        .ring = Picture(Hoop(Circle(1, 32), 0.05f), 128),
        .shirt = Picture(Polygon(ShirtOutline())),
        .coin = Picture(Layered({Polygon(Circle(1, 24)).Painted(kWalnut), Polygon(Circle(0.86f, 24)).Painted(kLemon),
                                 Polygon(Star(5, 0.58f, 0.27f)).Painted(kOrange)})),
        .blast = Picture(
            Layered({Polygon(Star(11, 1, 0.66f)).Painted(kCrimson), Polygon(Star(11, 0.86f, 0.55f)).Painted(kOrange),
                     Polygon(Star(9, 0.64f, 0.4f)).Painted(kLemon), Polygon(Star(7, 0.36f, 0.2f))}),
            128),
    };
    return pictures;
}

}  // namespace art
