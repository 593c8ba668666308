#include "art/people/Body.h"

#include <algorithm>

namespace art {
namespace {

struct Limb {
    // As (radius, height), up to the centre of the ball that it turns on.
    Outline near, distant;
};

const Limb kArmLimb{{{0.033, 0.69}, {0.034, 0.74}, {0.045, 0.88}, {0.045, kElbowY}, {0.048, 0.99}, {0.054, kShoulderY}},
                    {{0.033, 0.69}, {0.045, kElbowY}, {0.054, kShoulderY}}};
const Limb kLegLimb{{{0.04, 0.06}, {0.041, 0.16}, {0.058, 0.36}, {0.059, kKneeY}, {0.066, 0.5}, {0.08, kHipY}},
                    {{0.04, 0.06}, {0.06, kKneeY}, {0.08, kHipY}}};

Shape Cover(const Figure& figure, const Limb& limb, float girth, float bottom, float top, float lift, float flare) {
    const Outline& rings = figure.isNear ? limb.near : limb.distant;
    const Vec2 ball = rings.back();
    const auto ringAt = [&](float y) {
        const auto above = std::ranges::lower_bound(rings.begin() + 1, rings.end() - 1, y, {}, &Vec2::y);
        const float radius = Lerp(above[-1].x, above->x, (y - above[-1].y) / (above->y - above[-1].y));
        const float low = Clamp01((std::min(top, ball.y) - y) / (std::min(top, ball.y) - bottom));
        return Vec2(radius * girth + lift + flare * low * low, y);
    };
    Outline profile;
    if (lift > 0 && figure.isNear) profile.push_back(ringAt(bottom) - Vec2(lift + flare, 0));
    profile.push_back(ringAt(bottom));
    for (const Vec2& ring : rings) {
        if (ring.y > bottom + 0.005f && ring.y < top - 0.005f) profile.push_back(ringAt(ring.y));
    }
    if (top > ball.y) {
        const Outline dome = Arc({0, ball.y}, ball.x * girth + lift, 0, 90, figure.isNear ? 3 : 2);
        profile.insert(profile.end(), dome.begin() + 1, dome.end());
    } else {
        profile.push_back(ringAt(top));
    }
    return Lathe(profile, figure.Fine(10));
}

// It hangs with its palm towards the body and its thumb to the front.
void AddHand(Figure& figure, Paint skin) {
    const float size = std::sqrt(figure.physique.armGirth);
    const Vec3 breadth(size, 1, size);
    const auto below = [](float drop) { return kWristY - drop; };
    Shape hand = Ellipsoid({0.031, 0.056, 0.054}, figure.Fine(8)).At(0, below(0.045f), 0);
    hand += Capsule({-0.008, below(0.035f), 0.032}, {-0.03, below(0.068f), 0.072}, 0.021f, 0.016f, figure.Fine(6));
    figure.AddOn(kHand, hand.Scaled(breadth).At(0, -kWristY, 0).Painted(skin));

    const Shape finger = Lathe({{0, -0.078}, {0.0115, -0.071}, {0.0155, -0.055}, {0.0165, -0.022}, {0.017, 0.02}}, 5);
    Shape fingers;
    if (figure.isNear) {
        for (const float place : {-1.5f, -0.5f, 0.5f, 1.5f}) {
            const float length = 1.04f - 0.075f * (place - 0.3f) * (place - 0.3f);
            fingers += finger.Scaled({1, length, 0.92}).Turned(-4 * place, 0, 0).At(0, kKnuckleY, 0.0245f * place);
        }
    } else {
        fingers = Ellipsoid({0.022, 0.06, 0.055}, 4).At(0, kKnuckleY - 0.02f, 0);
    }
    figure.Add(Region::Arm, fingers.Scaled(breadth).Painted(skin));
}

}  // namespace

Shape ArmCover(const Figure& figure, float bottom, float top, float lift, float flare) {
    return Cover(figure, kArmLimb, figure.physique.armGirth, bottom, top, lift, flare);
}

Shape LegCover(const Figure& figure, float bottom, float top, float lift, float flare) {
    return Cover(figure, kLegLimb, figure.physique.legGirth, bottom, top, lift, flare);
}

Shape TrunkCover(const Figure& figure, float bottom, float top, float lift, int rows) {
    return Wrap(figure.Fine(16), figure.Fine(rows),
                [&](float azimuth, float v) { return OnTrunk(figure.physique, azimuth, Lerp(bottom, top, v), lift); });
}

void AddBody(Figure& figure, Paint skin) {
    const float neck = figure.physique.trunk.back().x;
    const Shape throat =
        Lathe({{neck + 0.004f, kCollarY - 0.012f}, {neck - 0.004f, 1.3}, {neck, 1.38}}, figure.Fine(10));
    figure.Add(Region::Trunk, throat.Graded(skin, skin.color.Shaded(0.6f)));
    // Below the neckline the trunk is always dressed.
    figure.Add(Region::Trunk, TrunkCover(figure, 1.13f, kCollarY, 0, 3).Painted(skin));
    figure.Add(Region::Arm, ArmCover(figure, 0.69f, kArmTop, 0).Painted(skin));
    figure.Add(Region::Leg, LegCover(figure, 0.06f, 0.68f, 0).Painted(skin));
    AddHand(figure, skin);
}

}  // namespace art
