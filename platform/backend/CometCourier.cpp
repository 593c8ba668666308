/*
 * Paints any moment of the rocket trailer from its time alone, with no state kept between
 * pictures. The rocket stays at a fixed x while the world slides left, and OnCourse places things
 * on the rocket's own path, so parcels meet it exactly on time. Play paints from back to front:
 * space, rocks and parcels, rocket, sparks, then the score.
 */
#include <fmt/core.h>

#include <algorithm>

#include "engine/core/Random.h"
#include "platform/backend/Storyboards.h"

// A rocket weaves between rocks, picking up parcels.
namespace platform {
namespace {

// Pixels, pixels per second and seconds: parcels lie 0.55 * 190 = 104.5 pixels apart.
constexpr float kRocketX = 110, kSpeed = 190, kSecondsPerParcel = 0.55f;
constexpr Color kYellow = Rgb(0xffd24a), kCoral = Rgb(0xff5d73), kShadow = Rgb(0x140c3c);

// Swings between y = 70 and y = 162. It depends on time alone, so the path can be asked for ahead
// of or behind the present.
float RocketY(float seconds) { return 116 + 46 * std::sin(seconds * 2.3f); }

// Where something lies now that the rocket passes at `passing`.
Vec2 OnCourse(float passing, float seconds) { return {kRocketX + (passing - seconds) * kSpeed, RocketY(passing)}; }

void Space(Easel& easel, float seconds) {
    easel.Sky(Rgb(0x1b1152), Rgb(0x7a2f94));
    // The same seed for each picture gives every star the same nearness, start and height again,
    // so only `seconds` moves it. Changing the number or order of the draws rearranges the whole
    // sky.
    Rng scatter(7);
    for (int star = 0; star < 60; ++star) {
        const float nearness = scatter.Range(0.2f, 1.f), start = scatter.Range(0.f, 420.f);
        // Wraps from x = -20 to x = 400, both outside the 384-pixel picture, so no star pops in or
        // out. Speed grows with the square of nearness: 130 pixels per second at 1, 32.5 at 0.5.
        const float x = 400 - std::fmod(start + seconds * 130 * nearness * nearness, 420.f);
        const Vec2 size(2 + 9 * std::pow(nearness, 4.f), 1 + nearness);
        easel.Box({x, scatter.Range(0.f, 216.f)}, size, 1, kWhite.WithAlpha(0.85f * nearness));
    }

    const Vec2 planet(310 - seconds * 13, 70);
    easel.Oval(planet, {150, 30}, Rgb(0x8fe8ff, 0.55f), -0.3f);
    easel.Disc(planet, 76, Rgb(0x2a8fc9));
    easel.Disc(planet + Vec2(-4, -4), 64, Rgb(0x45bde6));
    easel.Oval(planet + Vec2(-14, -17), {22, 12}, Rgb(0xa6ecff), -0.6f);
    // Painted after the planet, so this part of the ring passes in front of it, while the wider
    // one above stays behind.
    easel.Oval(planet + Vec2(3, 9), {104, 7}, Rgb(0xc4f3ff, 0.8f), -0.3f);
}

void Rock(Easel& easel, Vec2 place, float size, float radians) {
    const Vec2 turned(std::cos(radians), std::sin(radians));
    easel.Box(place, Vec2(size, size * 0.86f), size * 0.36f, Rgb(0x9a7fb8), radians);
    easel.Disc(place + turned * size * 0.2f, size * 0.3f, Rgb(0x735a96));
    // The vector is (-1, -1) turned by `radians`, so this crater goes round with the rock.
    easel.Disc(place + Vec2(turned.y - turned.x, -turned.x - turned.y) * size * 0.17f, size * 0.18f, Rgb(0x735a96));
}

void Parcel(Easel& easel, Vec2 place, float radians) {
    easel.Disc(place, 38, kYellow.WithAlpha(0.16f));
    easel.Box(place, {21, 21}, 4, kYellow, radians);
    easel.Box(place, {21, 5}, 0, kCoral, radians);
    easel.Box(place, {5, 21}, 0, kCoral, radians);
}

void Rocket(Easel& easel, float seconds) {
    // The slope of the path over the next 0.05 s, in which the world moves 9.5 pixels.
    const float pitch = std::atan2(RocketY(seconds + 0.05f) - RocketY(seconds), 0.05f * kSpeed);
    const Vec2 ahead(std::cos(pitch), std::sin(pitch)), below(-ahead.y, ahead.x), hull(kRocketX, RocketY(seconds));
    // Oldest puff first, each where the rocket was puff * 0.045 s ago. They grow and fade with
    // age: diameter 8 and opacity 0.37 for puff 4, 18 and 0.04 for puff 14.
    for (int puff = 14; puff > 3; --puff) {
        easel.Disc(OnCourse(seconds - puff * 0.045f, seconds), 4.f + puff, Rgb(0xffc9e8, 0.5f - puff * 0.033f));
    }
    const float flame = 36 + 7 * std::sin(seconds * 50);
    easel.Oval(hull - ahead * 34.f, {flame, 17}, Rgb(0xff8a3d), pitch);
    easel.Oval(hull - ahead * 30.f, {flame * 0.65f, 9}, Rgb(0xfff3a6), pitch);
    for (const float side : {-1.f, 1.f}) {
        easel.Oval(hull - ahead * 19.f + below * side * 14.f, {28, 11}, kCoral, pitch - side * 0.65f);
    }
    easel.Oval(hull + ahead * 19.f, {34, 20}, kCoral, pitch);
    easel.Oval(hull - ahead * 2.f, {54, 29}, Rgb(0xcfd3f2), pitch);
    easel.Oval(hull - ahead * 2.f - below * 2.f, {51, 24}, kWhite, pitch);
    easel.Disc(hull + ahead * 5.f, 16, Rgb(0x39408f));
    easel.Disc(hull + ahead * 5.f, 11, Rgb(0x6fe0ff));
}

void Play(Easel& easel, float seconds) {
    Space(easel, seconds);
    // Parcel n is met at n * 0.55 s, so at 1.2 s two are delivered. The loop then runs from 1 to
    // 6: the rocks just passed are still leaving on the left, and new ones start beyond the right
    // edge.
    const int delivered = static_cast<int>(seconds / kSecondsPerParcel);
    for (int parcel = std::max(delivered - 1, 1); parcel <= delivered + 4; ++parcel) {
        const Vec2 place = OnCourse(parcel * kSecondsPerParcel, seconds);
        // The rock goes to the roomier side, 78 pixels from the path: above it where the path is
        // below the middle.
        Rock(easel, {place.x, place.y + (place.y > 116 ? -78 : 78)}, 28.f + parcel % 3 * 8, seconds + parcel);
        if (parcel > delivered) Parcel(easel, place, 0.3f * std::sin(seconds * 5 + parcel));
    }
    Rocket(easel, seconds);

    // Runs from 0 to 1 between two parcels. The sparks spread from 14 to 56 pixels and shrink to
    // nothing over it.
    const float since = seconds / kSecondsPerParcel - delivered;
    const Vec2 caught(kRocketX + 20, RocketY(delivered * kSecondsPerParcel));
    for (int spark = 0; spark < 8 && delivered > 0; ++spark) {
        const Vec2 outward(std::cos(spark * kPi / 4), std::sin(spark * kPi / 4));
        easel.Disc(caught + outward * (14 + 42 * std::sqrt(since)), 8 * (1 - since), kYellow);
    }
    easel.Caption(fmt::format("{}", delivered * 50), {334, 190}, 22 + 8 * Spring(since * 2), kYellow, kShadow);
}

}  // namespace

const Storyboard kCometCourier{Play, "Comet Courier", "Deliver at light speed!", Rgb(0x4a2aa8), kYellow};

}  // namespace platform
