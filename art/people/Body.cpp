/*
 * Builds the bare trunk, limbs and hands, and the sleeves, trouser legs and trunk covers that
 * clothes are made from. Arms and legs share one routine, which cuts a stretch out of a table of
 * rings and spins it into a tube. Skin is the same cover with no lift, which keeps it in step with
 * the cloth above it. Figures that are not near get fewer points and simpler hands.
 */
#include "art/people/Body.h"

#include <algorithm>
#include <span>

namespace art {
namespace {

// As (radius, height), up to the centre of the ball that the limb turns on.
constexpr Vec2 kArmRings[] = {{0.025, 0.7},     {0.034, 0.74}, {0.045, 0.88},
                              {0.045, kElbowY}, {0.048, 0.99}, {0.054, kShoulderY}};
constexpr Vec2 kLegRings[] = {{0.04, 0.06}, {0.041, 0.16}, {0.058, 0.36}, {0.059, kKneeY}, {0.066, 0.5}, {0.08, kHipY}};

Shape Cover(const Figure& figure, std::span<const Vec2> rings, float girth, float bottom, float top, float lift,
            float flare) {
    const Vec2 ball = rings.back();
    const auto ringAt = [&](float y) {
        const auto above = std::ranges::lower_bound(rings.begin() + 1, rings.end() - 1, y, {}, &Vec2::y);
        const float radius = Lerp(above[-1].x, above->x, (y - above[-1].y) / (above->y - above[-1].y));
        // From 1 at the hem to 0 at the top or the ball, whichever is lower. Squared, it keeps the
        // flare near the hem: halfway up, a quarter is left. The bottom must lie below both.
        const float low = Clamp01((std::min(top, ball.y) - y) / (std::min(top, ball.y) - bottom));
        return Vec2(radius * girth + lift + flare * low * low, y);
    };
    Contour profile;
    // Starts from the bare skin's radius, so that the hem is closed underneath and no gap shows
    // between cloth and limb.
    if (lift > 0 && figure.isNear) profile.push_back(ringAt(bottom) - Vec2(lift + flare, 0));
    profile.push_back(ringAt(bottom));
    for (const Vec2& ring : rings) {
        // A ring within 5 mm of either end would make a sliver of a band.
        if (ring.y > bottom + 0.005f && ring.y < top - 0.005f) profile.push_back(ringAt(ring.y));
    }
    if (top > ball.y) {
        // The dome's size comes from the ball, not from `top`: a plain arm ends at 1.175 + 0.054 =
        // 1.229, even when asked for 1.3. Its first point repeats the ball's ring and is skipped.
        const Contour dome = Arc({0, ball.y}, ball.x * girth + lift, 0, 90, figure.isNear ? 3 : 2);
        profile.insert(profile.end(), dome.begin() + 1, dome.end());
    } else {
        profile.push_back(ringAt(top));
    }
    return Lathe(profile, figure.Fine(10));
}

// It hangs with its palm towards the body and its thumb to the front.
void AddHand(Figure& figure, Paint skin) {
    // Hands grow less than arms and never shrink: a girth of 1.85 gives 1.36, and 0.86 gives 1.
    // Lengths stay, so the finger joints still fit.
    const float girth = std::sqrt(std::max(figure.physique.armGirth, 1.f));
    const auto add = [&](Bone bone, const Shape& part) {
        figure.AddOn(bone, part.Scaled({girth, 1, girth}).Painted(skin));
    };
    // Squarer towards the knuckles.
    add(kHand, Ellipsoid({0.031, 0.058, 0.047}, figure.Fine(9)).Warped([](Vec3 p) {
        return Vec3(p.x, p.y - 0.04f, p.z * (1 + 0.3f * Ramp(0.03f, -0.05f, p.y)));
    }));
    add(kThumb, Capsule({}, {0, -0.046, 0}, 0.021f, 0.0175f, figure.Fine(6)));
    if (!figure.isNear) return add(kFingers, Ellipsoid({0.024, 0.045, 0.055}, 5).At(0, -0.02f, 0));

    // Each joint is a ball, so that a fist keeps its bulk.
    constexpr Vec3 kSpacing(0, 0, 0.031);
    add(kFingers, Capsule({}, {0, -kFingerJoint, 0}, 0.0205f, 0.019f, 6).Row(3, kSpacing));
    const Shape tip = Lathe({{0, -0.045}, {0.013, -0.039}, {0.018, -0.025}, {0.0188, 0}}, 6);
    // The middle finger keeps its full length, and the outer two are 0.85 as long.
    add(kFingertips, tip + tip.Scaled({1, 0.85, 1}).Row(2, kSpacing * 2.f));
}

}  // namespace

Shape ArmCover(const Figure& figure, float bottom, float top, float lift, float flare) {
    return Cover(figure, kArmRings, figure.physique.armGirth, bottom, top, lift, flare);
}

Shape LegCover(const Figure& figure, float bottom, float top, float lift, float flare) {
    return Cover(figure, kLegRings, figure.physique.legGirth, bottom, top, lift, flare);
}

Shape TrunkCover(const Figure& figure, float bottom, float top, float lift, int rows) {
    return Wrap(figure.Fine(16), figure.Fine(rows),
                [&](float azimuth, float v) { return OnTrunk(figure.physique, azimuth, Lerp(bottom, top, v), lift); });
}

void AddBody(Figure& figure, Paint skin) {
    const float neck = figure.physique.trunk.back().x;
    // Begins below the collar and ends inside the head, so that neither joint opens.
    const Shape throat =
        Lathe({{neck + 0.012f, kCollarY - 0.022f}, {neck + 0.003f, 1.295}, {neck, 1.38}}, figure.Fine(12));
    figure.Add(Region::Trunk, throat.Graded(skin, skin.color.Shaded(0.6f)));
    // Below the neckline the trunk is always dressed.
    figure.Add(Region::Trunk, TrunkCover(figure, 1.13f, kCollarY, 0, 3).Painted(skin));
    figure.Add(Region::Arm, ArmCover(figure, 0.7f, kArmTop, 0).Painted(skin));
    figure.Add(Region::Leg, LegCover(figure, 0.06f, 0.68f, 0).Painted(skin));
    AddHand(figure, skin);
}

}  // namespace art
