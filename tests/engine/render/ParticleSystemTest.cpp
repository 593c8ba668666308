/*
 * Plays particle systems through simulated time and checks how play, stop, visibility and scale
 * carry over from an object to its particles.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Random.h"
#include "tests/support/RunTest.h"

namespace {

using Particles = RunTest;

TEST_F(Particles, PlayReachesTheChildrenAndLeavesTheRunsRandomNumbersAlone) {
    ParticleSystem& flash = Object::Create("Flash").Add<ParticleSystem>();
    ParticleSystem& smoke = flash.Owner().AddChild("Smoke").Add<ParticleSystem>();
    flash.burst = 20;
    smoke.rate = 10;
    smoke.looping = true;
    // A copy of the generator: if particles drew from the shared one, the values compared at the
    // end would differ.
    Rng untouched = Random();

    flash.Play();
    EXPECT_EQ(flash.ParticleCount(), 20);
    RunFor(3);
    EXPECT_FALSE(flash.IsPlaying());
    EXPECT_NEAR(smoke.ParticleCount(), 10, 1);

    flash.Stop();
    // Stop ends emission only; the system counts as playing until its last particles have died.
    EXPECT_TRUE(smoke.IsPlaying());
    RunFor(1.1);
    EXPECT_FALSE(smoke.IsPlaying());
    EXPECT_EQ(Random().Value(), untouched.Value());
}

TEST_F(Particles, FumesStartWhenShownAndShrinkToNothingWithTheirObject) {
    Object& smell = Object::Create("Smell", {1, 2, 3});
    smell.SetActive(false);
    ParticleSystem& fumes = smell.Add<ParticleSystem>();
    fumes.playWhenShown = true;
    fumes.rate = 30;
    fumes.gravity = -1;
    smell.SetActive(true);
    RunFor(0.5);

    // Quads are still produced at zero scale, but gravity and size shrink with the object, so they
    // all collapse onto its position.
    smell.SetLocalScale({});
    std::vector<WorldQuad> quads;
    fumes.AppendQuads(quads, {});
    ASSERT_FALSE(quads.empty());
    for (const WorldQuad& quad : quads) {
        EXPECT_EQ(quad.center, smell.Position());
        EXPECT_EQ(quad.up, Vec3());
    }

    smell.SetActive(false);
    EXPECT_FALSE(fumes.IsPlaying());
}

}  // namespace
