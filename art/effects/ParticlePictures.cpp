#include "art/effects/ParticlePictures.h"

#include "art/place/Palette.h"
#include "art/props/Bags.h"
#include "art/shapes/Pictures.h"
#include "art/shapes/Solids.h"

namespace art {
namespace {

using namespace palette;

// Later layers lie in front.
Shape Layered(std::initializer_list<Shape> layers) {
    Shape stack;
    for (const Shape& layer : layers) stack = stack.At(kForward) + layer;
    return stack;
}

Shape Cloud() {
    const Shape puff = Sphere(0.5f, 16).Graded(kWhite.Shaded(0.84f), kWhite);
    return puff.At(0, 0.5f, 0).Around(6, kForward) + puff.Scaled(1.35f);
}

}  // namespace

const ParticlePictures& ParticlePictures::Get() {
    static const ParticlePictures pictures{
        .cloud = Picture(Cloud()),
        .wisp = Picture(Tube(Wave(0.13f, 1), {0.01f, 0.06f, 0.06f, 0.01f})),
        .drop = Picture(Layered({Polygon(Teardrop(1, 2.2f)).Painted(kWhite.Shaded(0.85f)),
                                 Polygon(Circle(0.3f)).At(-0.35f, 0.2f, 0)}),
                        32),
        .twinkle = Picture(Polygon(Star(4, 1, 0.24f))),
        .star =
            Picture(Layered({Polygon(Star(5, 1, 0.52f)).Painted(kWhite.Shaded(0.8f)), Polygon(Star(5, 0.78f, 0.4f))})),
        .ring = Picture(Hoop(Circle(1, 32), 0.05f), 128),
        .shirt = Picture(Polygon(ShirtOutline())),
        .coin = Picture(Layered({Polygon(Circle(1, 24)).Painted(kOrange), Polygon(Circle(0.8f, 24)).Painted(kLemon),
                                 Polygon(Star(5, 0.58f, 0.27f)).Painted(kOrange)})),
        .blast = Picture(
            Layered({Polygon(Star(11, 1, 0.66f)).Painted(kCrimson), Polygon(Star(11, 0.86f, 0.55f)).Painted(kOrange),
                     Polygon(Star(9, 0.64f, 0.4f)).Painted(kLemon), Polygon(Star(7, 0.36f, 0.2f))}),
            128),
    };
    return pictures;
}

}  // namespace art
