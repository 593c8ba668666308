#pragma once

#include <array>
#include <string>

#include "art/people/Anatomy.h"

namespace art {

// Parents come before their children. A paired bone names the right one; the left one follows it.
enum Bone : std::uint8_t {
    kHips,
    kChest,
    kHead,
    // The dark opening and the lips are two discs, each bent between a bone at its middle and one at its corners.
    kMouth,
    kMouthCorners,
    kLips,
    kLipCorners,
    kTeeth,
    kFirstPairedBone,
    // No clip moves the shoulders: they make room for a belly.
    kShoulder = kFirstPairedBone,
    kArm = kShoulder + 2,
    kForearm = kArm + 2,
    kHand = kForearm + 2,
    kThumb = kHand + 2,
    kFingers = kThumb + 2,
    kFingertips = kFingers + 2,
    kThigh = kFingertips + 2,
    kShin = kThigh + 2,
    kFoot = kShin + 2,
    kBrow = kFoot + 2,
    // Its scale flattens a unit sphere into the eye's shape, so that the eyeball and the lids only have to turn.
    kSocket = kBrow + 2,
    kEyeball = kSocket + 2,
    kUpperLid = kEyeball + 2,
    kLowerLid = kUpperLid + 2,
    // These two are shrunk to nothing until a feeling calls for them.
    kFlush = kLowerLid + 2,
    kTears = kFlush + 2,
    kBoneCount = kTears + 2,
};

// The local transform of each bone.
using BonePose = std::array<Transform, kBoneCount>;

// On the face, from the head's centre.
inline constexpr Vec2 kEyeAt{0.084f, 0.002f}, kBrowAt{0.088f, 0.092f}, kCheekAt{0.118f, -0.08f};
inline constexpr float kNoseY = -0.052f, kMouthY = -0.122f;
// The radius of the mouth's discs as they are modelled.
inline constexpr float kMouthRadius = 0.05f;

constexpr int LeftOf(int bone) { return bone < kFirstPairedBone ? bone : bone + 1; }
// The same placing on the other side of the body.
Transform Mirrored(const Transform& transform);
// The local transform of a bone that lies on the face.
Transform PlaceOnFace(Vec2 point, float lift);

std::string BoneName(int bone);
// Negative for the hips.
int ParentOf(int bone);
// The pose in which figures are modelled.
BonePose ModellingPose(const Physique& physique);
// From each bone's space into the figure's.
std::array<Mat4, kBoneCount> BoneMatrices(const BonePose& pose);

}  // namespace art
