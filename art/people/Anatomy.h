#pragma once

#include "art/shapes/Solids.h"

// The measurements that bodies, clothes and motions share. A figure is modelled upright with its arms hanging
// straight, facing +z, and only its right side (+x) is described. An azimuth is in degrees from the front towards the
// right, an elevation in degrees up from the level.
namespace art {

inline constexpr float kAnkleY = 0.09f, kKneeY = 0.43f, kHipY = 0.76f, kLegX = 0.092f;
inline constexpr float kFingerJoint = 0.034f;  // From the knuckles to the next joint.
inline constexpr float kKnuckleY = 0.635f, kWristY = 0.715f, kElbowY = 0.935f, kShoulderY = 1.175f;
inline constexpr float kCrotchY = 0.665f, kCollarY = 1.285f, kNeckY = 1.33f;
inline constexpr Vec3 kHeadCentre{0, 1.54f, 0.01f};

// What sets one kind of body apart. All have the same limb lengths, so all can play the same clips.
struct Physique {
    // From the crotch to the neck: half the width, the height, half the depth.
    Path trunk;
    float bust = 0;
    float shoulderX = 0.2f;
    float armGirth = 1, legGirth = 1;
};

const Physique& MalePhysique();
const Physique& FemalePhysique();
const Physique& BurlyPhysique();

// Points `lift` metres off the skin.
Vec3 OnTrunk(const Physique& physique, float azimuth, float y, float lift);
Vec3 OnChest(const Physique& physique, float x, float y, float lift);
// These two are relative to the head's centre.
Vec3 OnSkull(float azimuth, float elevation, float lift = 0);
Vec3 OnFace(float x, float y, float lift = 0);
// Turns +z to point out of the face there.
Quat FaceTilt(float x, float y);

// A sheet that faces outwards, through point(azimuth, v) with v from 0 at the bottom to 1 at the top.
Shape Wrap(int columns, int rows, const std::function<Vec3(float azimuth, float v)>& point, float fromAzimuth = -180,
           float toAzimuth = 180);

// The shape with other normals, for shading it as one with its neighbour.
Shape Reshaded(const Shape& shape, const std::function<Vec3(const Vertex&)>& normalAt);

float SinDegrees(float degrees);
float CosDegrees(float degrees);
// From 0 at `from` to 1 at `to`, eased at both ends. `from` may be the greater.
float Ramp(float from, float to, float value);

}  // namespace art
