/*
 * Describes the skeleton as a table of names and parents, and derives bone names, parent numbers,
 * the modelling pose and the matrices from it. A right and left pair shares one row, so lookups by
 * bone number go through JointOf, and BoneName and ParentOf then work out the side. Poses hold
 * transforms local to the parent bone; BoneMatrices chains them into the figure's space, which
 * relies on parents having lower numbers than their children.
 */
#include "art/people/Rig.h"

namespace art {
namespace {

struct Joint {
    const char* name;
    int parent;
};

// One row for each single bone and each pair, in the order of Bone.
constexpr Joint kJoints[] = {
    {"Hips", -1},         {"Chest", kHips},      {"Head", kChest},      {"Mouth", kHead},     {"MouthCorners", kHead},
    {"Lips", kHead},      {"LipCorners", kHead}, {"Teeth", kMouth},     {"Shoulder", kChest}, {"Arm", kShoulder},
    {"Forearm", kArm},    {"Hand", kForearm},    {"Thumb", kHand},      {"Fingers", kHand},   {"Fingertips", kFingers},
    {"Thigh", kHips},     {"Shin", kThigh},      {"Foot", kShin},       {"Brow", kHead},      {"Socket", kHead},
    {"Eyeball", kSocket}, {"UpperLid", kSocket}, {"LowerLid", kSocket}, {"Flush", kHead},     {"Tears", kHead},
};

constexpr float kChestY = 0.94f;

bool IsLeft(int bone) { return bone >= kFirstPairedBone && (bone - kFirstPairedBone) % 2 == 1; }

// Bone 11 has row 8 + 3 / 2 = 9, the arm. It is an odd step past 8 and so the left one: its name
// is LeftArm and its parent LeftOf(8) = 9, the left shoulder.
const Joint& JointOf(int bone) {
    return kJoints[bone < kFirstPairedBone ? bone : kFirstPairedBone + (bone - kFirstPairedBone) / 2];
}

}  // namespace

// Reflects in the plane x = 0: the turn about x survives, while those about y and z change sign.
Transform Mirrored(const Transform& transform) {
    const Quat turn = transform.rotation;
    return {transform.position * Vec3(-1, 1, 1), Quat(turn.w, turn.x, -turn.y, -turn.z), transform.scale};
}

// The head bone stands at kNeckY, so taking that height off turns a place in the figure's space
// into one in the bone's own.
Transform PlaceOnFace(Vec2 point, float lift) {
    return {kHeadCentre - kUp * kNeckY + OnFace(point.x, point.y, lift), FaceTilt(point.x, point.y)};
}

std::string BoneName(int bone) {
    return std::string(bone < kFirstPairedBone ? "" : IsLeft(bone) ? "Left" : "Right") + JointOf(bone).name;
}

int ParentOf(int bone) { return IsLeft(bone) ? LeftOf(JointOf(bone).parent) : JointOf(bone).parent; }

// Each height is the bone's own less its parent's, because the transforms are local.
BonePose ModellingPose(const Physique& physique) {
    BonePose pose;
    pose[kHips].position.y = kHipY;
    pose[kChest].position.y = kChestY - kHipY;
    pose[kHead].position.y = kNeckY - kChestY;
    pose[kShoulder].position = {physique.shoulderX, kShoulderY - kChestY, 0};
    pose[kForearm].position.y = kElbowY - kShoulderY;
    pose[kHand].position.y = kWristY - kElbowY;
    pose[kThumb].position = {-0.01, -0.034, 0.03};
    pose[kFingers].position.y = kKnuckleY - kWristY;
    pose[kFingertips].position.y = -kFingerJoint;
    pose[kThigh].position.x = kLegX;
    pose[kShin].position.y = kKneeY - kHipY;
    pose[kFoot].position.y = kAnkleY - kKneeY;

    for (const int bone : {kMouth, kMouthCorners, kLips, kLipCorners}) pose[bone] = PlaceOnFace({0, kMouthY}, 0);
    pose[kBrow] = PlaceOnFace(kBrowAt, 0);
    pose[kSocket] = {PlaceOnFace(kEyeAt, -0.011f).position, Euler(0, 18, 0), {0.055f, 0.063f, 0.03f}};
    pose[kFlush] = PlaceOnFace(kCheekAt, 0);
    pose[kTears] = PlaceOnFace(kEyeAt + Vec2(0.025f, -0.05f), 0);
    // Has to run last, since it copies the finished right bones to their left partners.
    for (int bone = kFirstPairedBone; bone < kBoneCount; bone += 2) pose[LeftOf(bone)] = Mirrored(pose[bone]);
    return pose;
}

std::array<Mat4, kBoneCount> BoneMatrices(const BonePose& pose) {
    std::array<Mat4, kBoneCount> matrices;
    for (int bone = 0; bone < kBoneCount; ++bone) {
        matrices[bone] = bone == kHips ? pose[bone].Matrix() : matrices[ParentOf(bone)] * pose[bone].Matrix();
    }
    return matrices;
}

}  // namespace art
