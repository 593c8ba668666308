/*
 * Builds particle effects out of Layer descriptions and hangs them on an object. Add turns one
 * Layer into one ParticleSystem, and the other helpers build on it: AddLayers spreads several over
 * the object and its children, and AddConstant also ties the start to the object being shown.
 * Smoke, Stars, Twinkles, Blast and Shockwave return layers that the effects share and may alter
 * before use. The caller gets the system on the object itself, through which the whole effect is
 * played.
 */
#include "art/effects/Effects.h"

#include <optional>

#include "art/effects/ParticlePictures.h"
#include "art/place/Palette.h"

namespace art {
namespace {

using namespace palette;
using Range = ParticleSystem::Range;

// One kind of particle. With a burst it is thrown once; with a rate it streams.
struct Layer {
    // A pointer to a member, so that describing a layer does not yet build the pictures; Add looks
    // it up in the shared set.
    TexturePtr ParticlePictures::*picture = nullptr;
    Color color = kWhite;
    // Left empty, the particle fades to its own colour at alpha 0. Set to the same colour, it
    // stays as it is until it ends.
    std::optional<Color> fadesTo;
    int burst = 0;
    float rate = 0;
    float radius = 0;
    Range size;
    // The size at the end of life as a multiple of the size at birth: 0 shrinks to nothing, 1
    // keeps the size.
    float growth = 1;
    Range lifetime, speed;
    // Gravity is positive downwards, so rising smoke has a negative one. Spin is the greatest turn
    // rate to either side.
    float gravity = 0, drag = 0, spin = 0, fadeIn = 0;
};

ParticleSystem& Add(Object& object, const Layer& layer) {
    ParticleSystem& system = object.Add<ParticleSystem>();
    // Without a picture the system keeps the texture it was made with. The first lookup renders
    // the whole set of particle pictures.
    if (layer.picture) system.texture = ParticlePictures::Get().*layer.picture;
    system.startColor = layer.color;
    system.endColor = layer.fadesTo.value_or(layer.color.WithAlpha(0));
    system.burst = layer.burst;
    system.rate = layer.rate;
    system.looping = layer.rate > 0;
    system.radius = layer.radius;
    system.size = layer.size;
    system.endSizeFactor = layer.growth;
    system.lifetime = layer.lifetime;
    system.speed = layer.speed;
    system.gravity = layer.gravity;
    system.drag = layer.drag;
    // A symmetric range, so that the particles of one layer turn both ways: a spin of 40 gives -40
    // to 40.
    system.spin = {-layer.spin, layer.spin};
    system.fadeIn = layer.fadeIn;
    return system;
}

// From back to front.
ParticleSystem& AddLayers(Object& object, std::initializer_list<Layer> layers) {
    // The list needs at least one layer: the first goes on the object itself, and its system is
    // what the caller gets.
    ParticleSystem& first = Add(object, *layers.begin());
    for (const Layer& layer : std::span(layers).subspan(1)) Add(object.AddChild("Layer"), layer);
    return first;
}

ParticleSystem& AddConstant(Object& object, const Layer& layer) {
    ParticleSystem& system = Add(object, layer);
    system.playWhenShown = true;
    // playWhenShown serves the showings to come. An object that is already active has had its
    // moment, so the system is started here.
    if (object.IsActive()) system.Play();
    return system;
}

// Cartoon smoke stays solid and shrinks away.
Layer Smoke(Color color, int count, float scale) {
    // The scale reaches radius, size and speed but not count, lifetime or gravity, so a larger
    // cloud keeps its timing. At a scale of 2 the puffs start at a size of 0.72 to 1.04.
    return {.picture = &ParticlePictures::cloud,
            .color = color,
            .fadesTo = color,
            .burst = count,
            .radius = 0.15f * scale,
            .size = {0.36f * scale, 0.52f * scale},
            .growth = 0,
            .lifetime = {0.45f, 0.8f},
            .speed = {0.6f * scale, 1.9f * scale},
            .gravity = -1.2f,
            .drag = 5,
            .spin = 90};
}

Layer Stars(int count, float speed) {
    return {.picture = &ParticlePictures::star,
            .color = kLemon,
            .fadesTo = kLemon,
            .burst = count,
            .size = {0.14f, 0.24f},
            .growth = 0.1f,
            .lifetime = {0.6f, 1},
            .speed = {speed * 0.6f, speed},
            .gravity = 2,
            .drag = 3,
            .spin = 360};
}

Layer Twinkles(Color color, int count) {
    // Both colours are the given one, so a twinkle leaves by shrinking to nothing and not by
    // fading.
    return {.picture = &ParticlePictures::twinkle,
            .color = color,
            .fadesTo = color,
            .burst = count,
            .radius = 0.4f,
            .size = {0.14f, 0.3f},
            .growth = 0,
            .lifetime = {0.6f, 1.3f},
            .speed = {0.5f, 1.4f},
            .gravity = -0.6f,
            .drag = 2.5f,
            .fadeIn = 0.15f};
}

Layer Blast(float size) {
    // Starts at half the size and doubles, so that the argument is the size it reaches: 1.1 grows
    // from 0.55. It stays opaque to the end and then vanishes at once.
    return {.picture = &ParticlePictures::blast,
            .fadesTo = kWhite,
            .burst = 1,
            .size = {size / 2, size / 2},
            .growth = 2,
            .lifetime = {0.3f, 0.3f},
            .spin = 40};
}

Layer Shockwave(float size) {
    // A fifth of the size grows fivefold: 1.6 goes from 0.32 to 1.6. With no end colour given, the
    // ring fades as it widens.
    return {.picture = &ParticlePictures::ring,
            .burst = 1,
            .size = {size / 5, size / 5},
            .growth = 5,
            .lifetime = {0.35f, 0.35f}};
}

}  // namespace

ParticleSystem& AddFumes(Object& object) {
    // At 12 a second and lives of 1.6 to 2.2 seconds, some 19 to 26 clouds are alive at once. They
    // shrink to 0.15 of their size but keep an alpha of 0.8.
    return AddConstant(object, {.picture = &ParticlePictures::cloud,
                                .color = Rgb(0xa4ec1c, 0.92f),
                                .fadesTo = Rgb(0x62b81e, 0.8f),
                                .rate = 12,
                                .radius = 0.2f,
                                .size = {0.3f, 0.44f},
                                .growth = 0.15f,
                                .lifetime = {1.6f, 2.2f},
                                .speed = {0.8f, 1.1f},
                                .gravity = -0.35f,
                                .drag = 1.7f,
                                .spin = 40,
                                .fadeIn = 0.25f});
}

ParticleSystem& AddStinkLines(Object& object) {
    return AddConstant(object, {.picture = &ParticlePictures::wisp,
                                .color = Rgb(0x3f9410),
                                .fadesTo = Rgb(0x8fe01c, 0.7f),
                                .rate = 5,
                                .radius = 0.3f,
                                .size = {0.4f, 0.52f},
                                .growth = 0.6f,
                                .lifetime = {1.3f, 1.7f},
                                .speed = {0.6f, 0.9f},
                                .gravity = -0.9f,
                                .drag = 1.6f,
                                .fadeIn = 0.2f});
}

ParticleSystem& AddNoseDrips(Object& object) {
    ParticleSystem& drips = AddConstant(object, {.picture = &ParticlePictures::drop,
                                                 .color = kSnot,
                                                 .fadesTo = kSnot,
                                                 .rate = 2.5f,
                                                 .size = {0.07f, 0.085f},
                                                 .lifetime = {0.7f, 0.8f},
                                                 .gravity = 1.6f,
                                                 .fadeIn = 0.1f});
    // In world space the drops already falling do not follow the nose when the head moves.
    drips.worldSpace = true;
    return drips;
}

ParticleSystem& AddSneezeSpray(Object& object) {
    ParticleSystem& spray = Add(object, {.picture = &ParticlePictures::drop,
                                         .color = Rgb(0xe6ffb0),
                                         .fadesTo = kSnot,
                                         .burst = 26,
                                         .size = {0.05f, 0.1f},
                                         .growth = 0.3f,
                                         .lifetime = {0.5f, 0.8f},
                                         .speed = {1.6f, 3.4f},
                                         .gravity = 2.5f,
                                         .drag = 3});
    spray.shape = ParticleSystem::Shape::Cone;
    spray.coneAngle = 60;
    spray.worldSpace = true;
    // The ring is a child a little way ahead of the object and plays with the spray; it grows from
    // 0.22 to 1.1.
    Add(object.AddChild("Layer", kForward * 0.15f), Shockwave(1.1f));
    return spray;
}

ParticleSystem& AddFuseSparks(Object& object) {
    return AddConstant(object, {.picture = &ParticlePictures::twinkle,
                                .color = kLemon,
                                .fadesTo = kOrange,
                                .rate = 30,
                                .size = {0.02f, 0.04f},
                                .growth = 0,
                                .lifetime = {0.2f, 0.4f},
                                .speed = {0.2f, 0.45f},
                                .gravity = 0.6f});
}

ParticleSystem& AddSprayMist(Object& object) {
    // The puffs swell twelvefold, from 0.025 to 0.04 up to 0.3 to 0.48, so that a thin jet opens
    // into a mist. No end colour is given, so they also fade out.
    ParticleSystem& mist = Add(object, {.picture = &ParticlePictures::cloud,
                                        .color = Rgb(0xffd6f0, 0.9f),
                                        .rate = 30,
                                        .size = {0.025f, 0.04f},
                                        .growth = 12,
                                        .lifetime = {0.6f, 0.8f},
                                        .speed = {3.5f, 4.5f},
                                        .drag = 1.6f,
                                        .spin = 90});
    mist.shape = ParticleSystem::Shape::Cone;
    mist.coneAngle = 9;
    mist.worldSpace = true;
    return mist;
}

ParticleSystem& AddSmokeTrail(Object& object) {
    // A count of 0 turns the burst off, and the rate set below makes the same smoke stream.
    // Lifetime and speed are replaced; size and radius keep the scale of 0.8.
    Layer puffs = Smoke(kWhite, 0, 0.8f);
    puffs.rate = 36;
    puffs.lifetime = {0.6f, 0.9f};
    puffs.speed = {0, 0.5f};
    ParticleSystem& trail = Add(object, puffs);
    trail.worldSpace = true;
    return trail;
}

ParticleSystem& AddPoof(Object& object) { return Add(object, Smoke(kWhite, 16, 1)); }

ParticleSystem& AddSparkle(Object& object) { return AddLayers(object, {Twinkles(kLemon, 14), Twinkles(kWhite, 10)}); }

ParticleSystem& AddDeflatingAir(Object& object) {
    return AddLayers(object, {{.picture = &ParticlePictures::cloud,
                               .color = Rgb(0xeaf8ff, 0.9f),
                               .burst = 20,
                               .radius = 0.25f,
                               .size = {0.1f, 0.18f},
                               .growth = 2.4f,
                               .lifetime = {0.5f, 0.9f},
                               .speed = {2, 3.6f},
                               .drag = 3,
                               .spin = 240},
                              Shockwave(1.8f)});
}

ParticleSystem& AddKapaw(Object& object) { return AddLayers(object, {Blast(1.1f), Stars(8, 3.5f), Shockwave(1.6f)}); }

ParticleSystem& AddExplosion(Object& object) {
    // The dark smoke is the largest and lies at the back. The orange and lemon puffs get smaller
    // towards the front, so that each colour can show around the next.
    return AddLayers(
        object, {Smoke(kSlate, 10, 2), Blast(2.2f), Smoke(kOrange, 8, 1.2f), Smoke(kLemon, 5, 0.8f), Stars(10, 6)});
}

ParticleSystem& AddClothesSwirl(Object& object) {
    const auto shirts = [](Color color) {
        Layer layer = Stars(4, 3.2f);
        layer.picture = &ParticlePictures::shirt;
        // Both colours are set, or the shirts would turn lemon like the stars they are made from.
        // Gravity, drag, spin and shrinking stay those of Stars.
        layer.fadesTo = layer.color = color;
        layer.size = {0.3f, 0.4f};
        return layer;
    };
    return AddLayers(object,
                     {Smoke(kWhite, 14, 1.4f), shirts(kCoral), shirts(kSkyBlue), shirts(kLilac), Twinkles(kLemon, 8)});
}

// The stars come first and so lie behind the blast, the other way round from AddKapaw.
ParticleSystem& AddPunchStars(Object& object) { return AddLayers(object, {Stars(10, 4), Blast(0.8f)}); }

ParticleSystem& AddCoinShower(Object& object) {
    // Turned to throw upwards, whichever way the effect's own object faces.
    ParticleSystem& coins = Add(object.AddChild("Coins", {}, {-90, 0, 0}), {.picture = &ParticlePictures::coin,
                                                                            .fadesTo = kWhite,
                                                                            .burst = 14,
                                                                            .radius = 0.1f,
                                                                            .size = {0.22f, 0.28f},
                                                                            .growth = 0.6f,
                                                                            .lifetime = {0.8f, 1.1f},
                                                                            .speed = {2.6f, 3.8f},
                                                                            .gravity = 7,
                                                                            .spin = 200});
    coins.shape = ParticleSystem::Shape::Cone;
    coins.coneAngle = 18;
    // The twinkles go on the object itself, so that the returned system is the one above the coins
    // and plays them too.
    return Add(object, Twinkles(kWhite, 6));
}

}  // namespace art
