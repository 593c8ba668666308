/*
 * Collects shapes into one skinned mesh whose vertices are the fat figure and whose only blend
 * shape leads back to the slim one. Add picks, by region, a function that swells the shape and one
 * that weighs its vertices, and the other adding methods fix shapes to bones. They all end in
 * Append, which keeps vertices, skin and offsets in step. Shapes for limbs and paired bones are
 * made for the right side, then repeated on the left by MirrorFrom.
 */
#include "art/people/Figure.h"

namespace art {
namespace {

BoneWeights Between(Bone first, Bone second, float share) { return {{first, second}, Vec4(1 - share, share, 0, 0)}; }

// At the split at 1.2 both branches give the chest alone, so the weights don't jump there. Moving
// a range across that height would open a crease.
BoneWeights WeighTrunk(Vec3 p) {
    return p.y > 1.2f ? Between(kChest, kHead, Ramp(1.31f, 1.37f, p.y))
                      : Between(kHips, kChest, Ramp(0.84f, 1.08f, p.y));
}

// Each side of the hem goes with its thigh, and the middle with both.
BoneWeights WeighSkirt(Vec3 p) {
    if (p.y > 0.82f) return WeighTrunk(p);
    // The hips keep at least 0.15 of the weight. At the hem's middle (y 0.6, x 0) they have 0.15
    // and each thigh 0.425. At 0.82 the legs have nothing, which meets what WeighTrunk gives just
    // above.
    const float legs = 0.85f * Ramp(0.82f, 0.6f, p.y), right = Ramp(-0.09f, 0.09f, p.x);
    return {{kHips, kThigh, LeftOf(kThigh)}, Vec4(1 - legs, legs * right, legs * (1 - right), 0)};
}

BoneWeights WeighArm(Vec3 p) { return Between(kArm, kForearm, Ramp(kElbowY + 0.05f, kElbowY - 0.05f, p.y)); }

BoneWeights WeighLeg(Vec3 p) {
    if (p.y > 0.25f) return Between(kThigh, kShin, Ramp(kKneeY + 0.06f, kKneeY - 0.06f, p.y));
    // The blend starts 7 cm above the ankle but ends 1 cm below it, so nearly all of the bend is
    // in the shin.
    return Between(kShin, kFoot, Ramp(kAnkleY + 0.07f, kAnkleY - 0.01f, p.y));
}

// A limb is only ever reshaped evenly between two of its rings, or what is laid over it would part from it.
float Rising(float from, float to, float y) { return Clamp01((y - from) / (to - from)); }

// The top of an arm leans into the trunk, and a thigh deepens into the seat, so that neither looks stuck on.
Vec3 SlopeShoulder(Vec3 p) {
    // Here x is still measured from the arm's own axis, and minus is inwards, since only the right
    // arm is shaped. At 1.26 the two shifts add up to 0.051 and the depth has grown by a quarter.
    const float top = Rising(kShoulderY, 1.26f, p.y);
    return {p.x - 0.035f * top - 0.016f * Rising(0.99f, kShoulderY, p.y), p.y, p.z * (1 + 0.25f * top)};
}

Vec3 DeepenThigh(Vec3 p) {
    const float top = Rising(0.5f, kHipY, p.y);
    return {p.x - 0.005f * top, p.y, p.z * (1 + 0.2f * top)};
}

// The fat figure's girth at a height. Part of it is simply added, so that a narrow waist fills out as well.
Vec3 Swell(Vec3 p, float y) {
    // Each is a hump, one ramp up times one ramp down. At 0.9 the belly is 1, so width grows by
    // 1.22 + 0.56 = 1.78, depth by 1.94, and the whole ring moves 0.065 forward.
    const float belly = Ramp(0.45f, 0.9f, y) * Ramp(1.42f, 0.9f, y),
                waist = Ramp(0.7f, 0.92f, y) * Ramp(1.25f, 0.92f, y);
    const Vec3 across(p.x, 0, p.z);
    const Vec3 scaled = across * (1.22f + belly * Vec3(0.56, 0, 0.72));
    // `scaled` has no height of its own, so the point's is put back here. The girth is looked up
    // at `y` instead, which lets the skirt ask for that of another height.
    return scaled + Normalized(across) * 0.05f * waist + Vec3(0, p.y, 0.065f * belly);
}

Vec3 FattenTrunk(Vec3 p) { return Swell(p, p.y); }

// It hangs from the belly instead of following it back in.
Vec3 FattenSkirt(Vec3 p) {
    const float narrowing = 1 - 0.17f * Ramp(0.84f, 0.4f, p.y);
    // Below 0.84 the girth stays that of 0.84, and only the narrowing of up to 17% draws the hem
    // in.
    return Swell(p, std::max(p.y, 0.84f)) * Vec3(narrowing, 1, narrowing);
}

Vec3 FattenHead(Vec3 p) {
    // Heights count from the head's centre. The cheeks fill out only low down and away from the
    // middle, so the nose and mouth keep their places.
    const float cheeks = Ramp(0.06f, -0.14f, p.y) * Ramp(0.04f, 0.17f, std::abs(p.x));
    return {p.x + glm::sign(p.x) * 0.05f * cheeks, p.y - 0.035f * Ramp(-0.14f, -0.24f, p.y), p.z};
}

// Below 0.74 nothing changes, so the hand still fits the wrist on a fat figure.
Vec3 FattenArm(Vec3 p) { return p * Lerp(Vec3(1), Vec3(1.5f, 1, 1.5f), Rising(0.74f, 0.99f, p.y)); }

Vec3 FattenLeg(Vec3 p) {
    const float thigh = Rising(0.16f, kHipY, p.y);
    // The thigh thickens about its own axis and also moves outwards, which makes room between the
    // two.
    return {p.x * (1 + 0.65f * thigh) + 0.045f * thigh, p.y, p.z * (1 + 0.75f * thigh) + 0.02f * thigh};
}

}  // namespace

FigureMeshes Figure::Make(const Physique& physique, const Recipe& recipe) {
    const auto make = [&](bool near) {
        Figure figure(physique, near);
        recipe(figure);
        // A copy leaves the spare capacity behind, which over all the outfits comes to megabytes.
        return std::make_shared<const Mesh>(figure.mesh);
    };
    return {make(true), make(false)};
}

Figure::Figure(const Physique& build, bool near)
    : physique(build), isNear(near), bones(BoneMatrices(ModellingPose(build))) {
    // The bind poses undo the modelling pose, so vertices can be stored where they were modelled.
    // Their order is that of the bone numbers in the weights.
    for (const Mat4& bone : bones) mesh.bindPoses.push_back(glm::inverse(bone));
    mesh.blendShapes.resize(1);
}

void Figure::Add(Region region, const Shape& shape) {
    const std::size_t firstVertex = mesh.vertices.size(), firstIndex = mesh.indices.size();
    const auto place = [&](const Shape& slim, Vec3 offset, Vec3 (*fatten)(Vec3), const Weigh& weigh) {
        // Fattening comes before the move, so that a limb swells about its own axis and a head
        // about its centre. The weights are taken from the slim shape after the move, at its
        // height in the figure.
        Append(slim.At(offset), slim.Warped(fatten).At(offset), weigh);
    };
    switch (region) {
        case Region::Trunk: return place(shape, {}, FattenTrunk, WeighTrunk);
        case Region::Skirt: return place(shape, {}, FattenSkirt, WeighSkirt);
        case Region::Head: return place(shape, kHeadCentre, FattenHead, [](Vec3) { return BoneWeights{{kHead}}; });
        case Region::Arm: place(shape.Warped(SlopeShoulder), kRight * physique.shoulderX, FattenArm, WeighArm); break;
        case Region::Leg: place(shape.Warped(DeepenThigh), kRight * kLegX, FattenLeg, WeighLeg); break;
        // AppendRigid counts from the bone, so the shape is first lowered by the ankle's height.
        // Feet don't swell.
        case Region::Foot: AppendRigid(kFoot, shape.At(0, -kAnkleY, 0)); break;
    }
    MirrorFrom(firstVertex, firstIndex);
}

void Figure::AddOn(Bone bone, const Shape& shape) {
    const std::size_t firstVertex = mesh.vertices.size(), firstIndex = mesh.indices.size();
    AppendRigid(bone, shape);
    // Bones before the first paired one lie in the middle, where a mirrored copy would only double
    // the shape.
    if (bone >= kFirstPairedBone) MirrorFrom(firstVertex, firstIndex);
}

void Figure::AddAlikeOn(Bone pair, const Shape& shape) {
    AppendRigid(pair, shape);
    AppendRigid(LeftOf(pair), shape);
}

void Figure::AddBetween(Bone middle, Bone corners, const Shape& shape) {
    const Shape placed = shape.Transformed(bones[middle]);
    // The square treats both ends alike and keeps the middle steady: halfway out the corners have
    // a quarter of the weight, and from the mouth's radius on all of it.
    Append(placed, placed,
           [=](Vec3 p) { return Between(middle, corners, Clamp01(p.x * p.x / (kMouthRadius * kMouthRadius))); });
}

// Both shapes must have the same vertices in the same order, since they are walked in pairs and
// share the slim one's indices.
void Figure::Append(const Shape& slim, const Shape& fat, const Weigh& weigh) {
    const std::size_t first = mesh.vertices.size();
    for (const std::uint32_t index : slim.Data().indices) mesh.indices.push_back(first + index);
    mesh.vertices.insert(mesh.vertices.end(), fat.Data().vertices.begin(), fat.Data().vertices.end());
    auto swollen = fat.Data().vertices.begin();
    for (const Vertex& vertex : slim.Data().vertices) {
        mesh.skin.push_back(weigh(vertex.position));
        // The offset leads from fat to slim: a point at z 0.25 when fat and 0.10 when slim stores
        // -0.15.
        mesh.blendShapes[0].positionOffsets.push_back(vertex.position - swollen->position);
        mesh.blendShapes[0].normalOffsets.push_back(vertex.normal - swollen->normal);
        ++swollen;
    }
}

void Figure::AppendRigid(int bone, const Shape& shape) {
    const Shape placed = shape.Transformed(bones[bone]);
    Append(placed, placed, [bone](Vec3) { return BoneWeights{{static_cast<std::uint8_t>(bone)}}; });
}

void Figure::MirrorFrom(std::size_t firstVertex, std::size_t firstIndex) {
    constexpr Vec3 kMirror(-1, 1, 1);
    const std::size_t count = mesh.vertices.size() - firstVertex;
    BlendShape& slimming = mesh.blendShapes[0];
    for (std::size_t i = firstVertex; i < firstVertex + count; ++i) {
        Vertex& vertex = mesh.vertices.emplace_back(mesh.vertices[i]);
        vertex.position *= kMirror;
        vertex.normal *= kMirror;
        for (std::uint8_t& bone : mesh.skin.emplace_back(mesh.skin[i]).bones) bone = LeftOf(bone);
        slimming.positionOffsets.push_back(*slimming.positionOffsets[i] * kMirror);
        slimming.normalOffsets.push_back(*slimming.normalOffsets[i] * kMirror);
    }
    // The end is fixed beforehand, because the loop lengthens the list it reads.
    for (std::size_t i = firstIndex, end = mesh.indices.size(); i < end; i += 3) {
        // Mirroring turns a triangle's winding round, so two corners are swapped to keep it facing
        // outwards. With 10 new vertices, 5, 6, 7 becomes 15, 17, 16.
        for (const int corner : {0, 2, 1}) mesh.indices.push_back(mesh.indices[i + corner] + count);
    }
}

}  // namespace art
