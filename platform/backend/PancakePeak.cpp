/*
 * Paints any moment of the pancake trailer from its time alone. Play derives how many pancakes
 * have landed, how far the next has fallen and how far the view has climbed, then paints the
 * landscape, the stack from the bottom up, the falling pancake or the finished topping, and the
 * count. Nothing carries over from one picture to the next.
 */
#include <fmt/core.h>

#include <algorithm>

#include "platform/backend/Storyboards.h"

// Pancakes drop on a swaying stack that grows past the hills.
namespace platform {
namespace {

// Growing from 2 to 11 pancakes takes 9 * 0.42 = 3.78 s.
constexpr float kSecondsPerPancake = 0.42f, kThickness = 15;
constexpr int kFirstStack = 2, kFullStack = 11;
constexpr Color kCrust = Rgb(0xc9772b), kBatter = Rgb(0xf7c56b), kBerry = Rgb(0xe8435a);

void Cloud(Easel& easel, Vec2 place, float scale) {
    easel.Box(place, Vec2(78, 22) * scale, 11 * scale, kWhite);
    easel.Disc(place + Vec2(-12, -11) * scale, 34 * scale, kWhite);
    easel.Disc(place + Vec2(14, -8) * scale, 26 * scale, kWhite);
}

// `climb` is how far the view has risen. What is far away sinks more slowly.
void Landscape(Easel& easel, float seconds, float climb) {
    easel.Sky(Rgb(0x4cb8f0), Rgb(0xd6f4f2));
    easel.Disc({322, 44 + climb * 0.1f}, 70, Rgb(0xfff6c2, 0.35f));
    easel.Disc({322, 44 + climb * 0.1f}, 46, Rgb(0xfff08a));
    Cloud(easel, {62 + seconds * 6, 84 + climb * 0.3f}, 1);
    Cloud(easel, {312 - seconds * 5, 96 + climb * 0.35f}, 0.75f);
    easel.Oval({310, 226 + climb * 0.3f}, {300, 170}, Rgb(0x8fdb8a));
    easel.Oval({60, 240 + climb * 0.4f}, {320, 180}, Rgb(0x62c777));

    for (int check = 0; check < 12; ++check) {
        // Squares stand 32 pixels apart but are 33 wide, so the overlap hides any seam.
        easel.Box({16 + check * 32.f, 206 + climb}, {33, 28}, 0, check % 2 ? kWhite : kBerry);
    }
    easel.Box({192, 189 + climb}, {120, 10}, 5, Rgb(0xb9d3e6));
    easel.Box({192, 183 + climb}, {168, 9}, 5, kWhite);
}

void Pancake(Easel& easel, Vec2 place, float squash) {
    // A squash of 1 is 14% wider and 25% thinner; a negative one stretches upwards. At rest the
    // height is 16 against a spacing of 15, so neighbours overlap by a pixel.
    const Vec2 size(118 * (1 + 0.14f * squash), (kThickness + 1) * (1 - 0.25f * squash));
    easel.Box(place, size, 8, kCrust);
    easel.Box(place + Vec2(0, 0.5f), size - Vec2(2, 7), 6, kBatter);
}

void Topping(Easel& easel, Vec2 top, float grown) {
    const Color syrup = Rgb(0x8f3f14);
    easel.Box(top + Vec2(0, 2), Vec2(92, 9) * grown, 5, syrup);
    for (const Vec2& drip : {Vec2(-32, 26), Vec2(-6, 15), Vec2(27, 36)}) {
        // `drip.y` is the length. Centring the drip half that far down keeps its upper end at the
        // top of the stack as it grows.
        easel.Box(top + Vec2(drip.x, drip.y / 2) * grown, Vec2(9, drip.y) * grown, 5, syrup);
    }
    easel.Box(top + Vec2(-10, -8) * grown, Vec2(30, 15) * grown, 4, Rgb(0xffef8a), -0.08f);
    easel.Disc(top + Vec2(20, -10) * grown, 19 * grown, kBerry);
}

void Play(Easel& easel, float seconds) {
    // The whole part counts landed pancakes and the rest is the fall of the next: at 1.05 s it is
    // 4.5, so 4 have landed and `since` is 0.5. Once the stack is full, `since` keeps growing past
    // 1 and times the topping.
    const float progress = kFirstStack + seconds / kSecondsPerPancake;
    const int landed = std::min(static_cast<int>(progress), kFullStack);
    const float since = progress - landed;
    // Starts after the fifth pancake and rises 12 pixels for each, up to 72. It follows
    // `progress`, not `landed`, so the view glides instead of jumping.
    const float climb = std::max(0.f, std::min<float>(progress, kFullStack) - 5) * kThickness * 0.8f;
    const auto placeOf = [&](int level) {
        // Both terms are 0 at level 0, so the bottom pancake stands still. The swing widens with
        // height and lags behind the levels below, which bends the stack.
        const float sway = std::sin(seconds * 3 - level * 0.35f) * level * 1.5f + std::sin(level * 5.f) * 5;
        return Vec2(192 + sway, 171 + climb - level * kThickness);
    };

    Landscape(easel, seconds, climb);
    for (int level = 0; level < landed; ++level) {
        // Starts at 1 on landing and dies away. Dividing by depth gives the top pancake all of it,
        // the next one half, then a third.
        const float bounce = std::cos(since * 9) * std::exp2(-4 * since);
        Pancake(easel, placeOf(level), bounce / (landed - level));
    }
    if (landed < kFullStack) {
        // The square makes it speed up like a fall: 150 pixels above its place at first, 112.5 at
        // half time, 0 on landing. It stretches more the faster it drops.
        Pancake(easel, placeOf(landed) - Vec2(0, 150 * (1 - since * since)), -0.6f * since);
    } else {
        // Half a thickness up from the centre of the top pancake is its upper side.
        Topping(easel, placeOf(landed - 1) - Vec2(0, kThickness / 2), Spring(since * 1.5f));
    }
    easel.Caption(fmt::format("x{}", landed), {60, 36}, 26 + 12 * Spring(since * 2), kWhite, Rgb(0x1d6fa8));
}

}  // namespace

const Storyboard kPancakePeak{Play, "Pancake Peak", "How high can you stack?", Rgb(0xf0772e), Rgb(0xfff3c4)};

}  // namespace platform
