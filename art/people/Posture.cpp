/*
 * Turns postures into bone poses, and movements into animation clips. Bake samples an acting
 * function at even steps, Solve makes each posture a pose, and the poses are split into one set of
 * tracks for each bone. Solve starts from the modelled pose, places the hips, finds the limbs by
 * two-bone reaching, sets the face and tips the figure last. Paired parts are worked out as if on
 * the right and mirrored for the left.
 */
#include "art/people/Posture.h"

#include <algorithm>

namespace art {
namespace {

constexpr float kKeysPerSecond = 30;
constexpr float kToeZ = 0.13f, kHeelZ = -0.06f;

const BonePose& Modelled() {
    static const BonePose pose = ModellingPose(MalePhysique());
    return pose;
}

// Turns a limb that hangs along -y so that it points along `along`, with its +z as near to `front` as may be.
Quat Aim(Vec3 along, Vec3 front) {
    // `along` must have a length and `front` must not be parallel to it, or the axes can't be
    // normalized. A limb pointing along -y with its front at +z gets no rotation at all.
    const Vec3 y = -glm::normalize(along), x = glm::normalize(glm::cross(y, front));
    return glm::quat_cast(glm::mat3(x, y, glm::cross(x, y)));
}

// Both rotations are in the target's space, so a caller has to take the upper one out of the lower
// to get a rotation relative to the parent bone.
struct Reach {
    Quat upper, lower;
};

// Two bones from the origin to the target, or as near as they get. The joint between them juts towards `jut`, which is
// the limb's front (+1) for a knee and its back (-1) for an elbow.
Reach ReachFor(Vec3 target, float upper, float lower, Vec3 jut, float front) {
    const Vec3 along = glm::normalize(target), aside = glm::normalize(jut - along * glm::dot(jut, along));
    // Stopping just short of full stretch keeps the square root below above zero, and the lower
    // limit keeps the division away from zero.
    const float distance = std::clamp(glm::length(target), 0.1f, upper + lower - 0.0005f);
    // The law of cosines gives how far along the line the joint lies. With bones of 0.3 and 0.25
    // and a target at 0.4 that is 0.234, and the joint juts out by 0.187.
    const float forward = (upper * upper - lower * lower + distance * distance) / (2 * distance);
    const Vec3 joint = along * forward + aside * std::sqrt(upper * upper - forward * forward);
    return {Aim(joint, aside * front), Aim(along * distance - joint, aside * front)};
}

// Sets a paired bone from what it would be on the right.
void Set(BonePose& pose, int bone, bool left, const Transform& transform) {
    // Adding the bool steps from a right bone to its left twin, which has to come straight after
    // it in the bone order.
    pose[bone + left] = left ? Mirrored(transform) : transform;
}

// Replaces the whole transform, so a scale has to be set after this call, as SolveArm does for the
// hand.
void Turn(BonePose& pose, int bone, bool left, Quat rotation) {
    Set(pose, bone, left, {Modelled()[bone].position, rotation});
}

void SolveArm(BonePose& pose, bool left, const ArmPosture& arm, float shrug) {
    // A shrug raises the shoulder but not the wrist's target, so the arm bends to make up for it.
    const Vec3 shoulder(MalePhysique().shoulderX, kShoulderY + shrug, 0);
    const Reach reach = ReachFor(arm.wrist - shoulder, kShoulderY - kElbowY, kElbowY - kWristY, arm.elbow, -1);
    // A share of the forearm's direction gives the fingers a way to point when the posture names
    // none, and otherwise bends them only a little.
    const Vec3 fingers = arm.fingers + reach.lower * -kUp * 0.3f;
    const Quat hand = Aim(fingers, glm::cross(fingers, arm.palm) * -1.f);
    Set(pose, kArm, left, {kUp * shrug, reach.upper});
    Turn(pose, kForearm, left, glm::inverse(reach.upper) * reach.lower);
    Turn(pose, kHand, left, glm::inverse(reach.lower) * hand);
    pose[kHand + left].scale = Vec3(arm.handSize);
    Turn(pose, kThumb, left, Euler(Lerp(Vec3(-46, -12, 0), Vec3(-48, -75, 0), arm.fist)));
    // The default fist of 0.28 curls the fingers by 22 degrees and their tips by 29.
    Turn(pose, kFingers, left, Euler(0, 0, -80 * arm.fist));
    Turn(pose, kFingertips, left, Euler(0, 0, -105 * arm.fist));
}

void SolveLeg(BonePose& pose, bool left, const LegPosture& leg) {
    // Reads the hips, which must be set already, and mirrors them so that a left leg can be solved
    // as a right one.
    const Transform hips = left ? Mirrored(pose[kHips]) : pose[kHips];
    const Quat heading = Euler(0, leg.turnOut, 0), foot = Euler(leg.roll, leg.turnOut, 0),
               toHips = glm::inverse(hips.rotation);
    const Vec3 pivot = kForward * (leg.roll > 0 ? kToeZ : kHeelZ);
    // Finds where the pivot rests on the ground, then swings the ankle round it. At a roll of 0
    // the pivot cancels out, so changing from heel to toe makes no jump. A roll of 30 on the toe
    // adds 0.13 * sin 30 = 0.065 to the ankle's height.
    const Vec3 ankle = leg.sole + heading * pivot + foot * (kUp * kAnkleY - pivot);
    // Taken into the hips' space, the target stays put while the hips move or tilt, so the feet
    // keep their place.
    const Vec3 target = toHips * (ankle - hips.position) - kRight * kLegX;
    const Reach reach = ReachFor(target, kHipY - kKneeY, kKneeY - kAnkleY, toHips * heading * kForward, 1);
    Turn(pose, kThigh, left, reach.upper);
    Turn(pose, kShin, left, glm::inverse(reach.upper) * reach.lower);
    Turn(pose, kFoot, left, glm::inverse(reach.lower) * toHips * foot);
}

void SolveEye(BonePose& pose, bool left, const Expression& face) {
    // Mirroring reverses a sideways turn, so the gaze changes sign for the left eye. A gaze of 10
    // gives -3 on the right and -23 on the left, which mirrors to 23: both have turned by 10 from
    // -13 and 13.
    const float side = left ? -1 : 1;
    Transform brow = PlaceOnFace(kBrowAt + Vec2(0, face.browLift + face.browSkew * side), 0.004f);
    brow.rotation *= Euler(0, 0, -face.browTilt);
    Set(pose, kBrow, left, brow);

    const auto scaled = [&](int bone, float factor) {
        Transform transform = Modelled()[bone];
        // Never quite nothing, which would leave the normals undefined.
        transform.scale *= std::max(factor, 0.001f);
        Set(pose, bone, left, transform);
    };
    scaled(kSocket, face.eyeSize);
    scaled(kFlush, face.flush);
    scaled(kTears, face.tears);
    // The sockets face a little outwards, so the eyes turn in to look ahead.
    Turn(pose, kEyeball, left, Euler(3 - face.gaze.y, face.gaze.x * side - 13, 0));
    Turn(pose, kUpperLid, left, Euler(0, 0, -0.8f * face.browTilt) * Euler(-face.upperLid, 0, 0));
    Turn(pose, kLowerLid, left, Euler(face.lowerLid, 0, 0));
}

void SolveMouth(BonePose& pose, const Expression& face) {
    // The corners share one bone on the middle line: they take height and depth from the face at
    // the mouth's half width, while the scale supplies the width.
    const auto place = [&](int middle, int corners, Vec2 size, float lift) {
        // The jaw drops: the upper lip stays nearly where it is.
        const float y = kMouthY - 0.45f * (face.mouthOpen + face.smile);
        pose[middle] = PlaceOnFace({0, y}, lift);
        pose[middle].rotation *= Euler(0, 0, face.smirk);
        pose[middle].scale = Vec3(size / kMouthRadius, 1);
        pose[corners] = pose[middle];
        pose[corners].position = PlaceOnFace({size.x, y + face.smile}, lift).position * Vec3(0, 1, 1);
    };
    place(kMouth, kMouthCorners, {face.mouthWidth, face.mouthOpen}, 0.003f);
    // Larger than the mouth but lifted less, so the lips show as a rim round it.
    place(kLips, kLipCorners, {face.mouthWidth + 0.003f, face.mouthOpen + 0.0075f}, 0.0015f);
    // The teeth and the tongue sink out of sight behind a closed mouth.
    pose[kTeeth].position.z = -0.012f * Ramp(0.009f, 0.005f, face.mouthOpen);
}

// A field that isn't listed keeps the value in `from`, so each new field of a posture also has to
// be named in Mix.
template <class T, class... Fields>
T MixFields(T from, const T& to, float share, Fields... fields) {
    ((from.*fields = Lerp(from.*fields, to.*fields, share)), ...);
    return from;
}

Posture Mix(const Posture& from, const Posture& to, float share) {
    using P = Posture;
    using A = ArmPosture;
    using L = LegPosture;
    using E = Expression;
    Posture mixed = MixFields(from, to, share, &P::shift, &P::hips, &P::chest, &P::head, &P::shrug, &P::topple);
    for (const auto arm : {&P::rightArm, &P::leftArm}) {
        mixed.*arm =
            MixFields(from.*arm, to.*arm, share, &A::wrist, &A::elbow, &A::fingers, &A::palm, &A::fist, &A::handSize);
    }
    for (const auto leg : {&P::rightLeg, &P::leftLeg}) {
        mixed.*leg = MixFields(from.*leg, to.*leg, share, &L::sole, &L::roll, &L::turnOut);
    }
    mixed.face =
        MixFields(from.face, to.face, share, &E::browLift, &E::browTilt, &E::browSkew, &E::upperLid, &E::lowerLid,
                  &E::eyeSize, &E::gaze, &E::mouthWidth, &E::mouthOpen, &E::smile, &E::smirk, &E::flush, &E::tears);
    return mixed;
}

template <class T>
void DropRepeats(Keys<T>& keys) {
    // Needs at least one key, which Bake's step 0 provides. A value that never changes is left
    // with its first key.
    if (std::ranges::all_of(keys, [&](const auto& key) { return key.value == keys[0].value; })) keys = Keys<T>{keys[0]};
}

}  // namespace

Posture Through(float time, std::initializer_list<Beat> beats) {
    // Beats must be in order of time, and at least two. Leaving the first and last out of the
    // search means that `next` always has a beat before it: with beats at 0, 1 and 2, a time of
    // 1.5 finds nothing and gets the last.
    const auto next = std::ranges::lower_bound(beats.begin() + 1, beats.end() - 1, time, {}, &Beat::time);
    return Mix(next[-1].posture, next->posture, Ramp(next[-1].time, next->time, time));
}

Posture Mirrored(Posture posture) {
    std::swap(posture.rightArm, posture.leftArm);
    std::swap(posture.rightLeg, posture.leftLeg);
    posture.shift.x *= -1;
    // A mirror image keeps its pitch, while turns about y and z are reversed.
    for (Vec3* angles : {&posture.hips, &posture.chest, &posture.head}) *angles *= Vec3(1, -1, -1);
    return posture;
}

void Blink(Expression& face, float time, float when) {
    // Fully shut within 0.025 s of `when`, and untouched beyond 0.11 s. The lids' -24 and 22 add
    // up to -2, so they overlap slightly.
    const float shut = Ramp(0.11f, 0.025f, std::abs(time - when));
    face.upperLid = Lerp(face.upperLid, -24.f, shut);
    face.lowerLid = Lerp(face.lowerLid, 22.f, shut);
}

// The delay is counted in waves, so 0.25 lags by a quarter of one. A loop needs a whole number of
// cycles to end where it began.
float Cycle(float phase, float cycles, float delay) { return std::sin(2 * kPi * (phase * cycles - delay)); }

BonePose Solve(const Posture& posture) {
    BonePose pose = Modelled();
    pose[kHips] = {kUp * kHipY + posture.shift, Euler(posture.hips)};
    pose[kChest].rotation = Euler(posture.chest);
    pose[kHead].rotation = Euler(posture.head);
    for (const bool left : {false, true}) {
        SolveArm(pose, left, left ? posture.leftArm : posture.rightArm, posture.shrug);
        SolveLeg(pose, left, left ? posture.leftLeg : posture.rightLeg);
        SolveEye(pose, left, posture.face);
    }
    SolveMouth(pose, posture.face);

    const Quat topple = Euler(-posture.topple, 0, 0);
    const Vec3 heels(0, 0, -0.09f);
    // Tips everything by moving the hips alone, as the solved limbs hang from them. Done before
    // SolveLeg, it would leave the feet behind on the ground.
    pose[kHips] = {heels + topple * (pose[kHips].position - heels), topple * pose[kHips].rotation};
    return pose;
}

AnimationClip Bake(std::string name, float seconds, Playing playing, const std::function<Posture(float)>& act) {
    AnimationClip clip{.name = std::move(name), .duration = seconds, .loops = playing == Playing::Looped};
    for (int bone = 0; bone < kBoneCount; ++bone) clip.transforms.push_back({BoneName(bone)});
    // Rounds up, then spreads the keys evenly so that the last falls on the end: 0.75 s gives 23
    // steps and 24 keys. `seconds` must be above zero, since the phase is divided by the steps.
    const int steps = std::ceil(seconds * kKeysPerSecond);
    for (int step = 0; step <= steps; ++step) {
        const float phase = float(step) / steps, time = phase * seconds;
        const BonePose pose = Solve(act(clip.loops ? phase : time));
        for (int bone = 0; bone < kBoneCount; ++bone) {
            clip.transforms[bone].position.push_back({time, pose[bone].position});
            clip.transforms[bone].rotation.push_back({time, pose[bone].rotation});
            clip.transforms[bone].scale.push_back({time, pose[bone].scale});
        }
    }
    // Has to wait until the keys are in, because the loop above finds each track by its bone's
    // number.
    clip.transforms.erase(clip.transforms.begin() + kShoulder, clip.transforms.begin() + kArm);
    for (TransformTrack& track : clip.transforms) {
        DropRepeats(track.position);
        DropRepeats(track.rotation);
        DropRepeats(track.scale);
    }
    return clip;
}

// The clip is moved, not copied, and is const from then on, so its holders can't change it for one
// another.
AnimationClipPtr Share(AnimationClip clip) { return std::make_shared<const AnimationClip>(std::move(clip)); }

}  // namespace art
