#include "art/people/Figure.h"

namespace art {
namespace {

BoneWeights Between(Bone first, Bone second, float share) { return {{first, second}, {1 - share, share, 0, 0}}; }

BoneWeights WeighTrunk(Vec3 p) {
    return p.y > 1.2f ? Between(kChest, kHead, Ramp(1.31f, 1.37f, p.y))
                      : Between(kHips, kChest, Ramp(0.84f, 1.08f, p.y));
}

// Each side of the hem goes with its thigh, and the middle with both.
BoneWeights WeighSkirt(Vec3 p) {
    if (p.y > 0.82f) return WeighTrunk(p);
    const float legs = 0.85f * Ramp(0.82f, 0.6f, p.y), right = Ramp(-0.09f, 0.09f, p.x);
    return {{kHips, kThigh, LeftOf(kThigh)}, {1 - legs, legs * right, legs * (1 - right), 0}};
}

BoneWeights WeighArm(Vec3 p) {
    if (p.y > 0.8f) return Between(kArm, kForearm, Ramp(kElbowY + 0.05f, kElbowY - 0.05f, p.y));
    if (p.y > kKnuckleY + 0.03f) return Between(kForearm, kHand, Ramp(kWristY + 0.02f, kWristY - 0.015f, p.y));
    if (p.y > kKnuckleY - 0.02f) return Between(kHand, kFingers, Ramp(kKnuckleY + 0.015f, kKnuckleY - 0.015f, p.y));
    return Between(kFingers, kFingertips, Ramp(kKnuckleY - 0.025f, kKnuckleY - 0.055f, p.y));
}

BoneWeights WeighLeg(Vec3 p) {
    if (p.y > 0.25f) return Between(kThigh, kShin, Ramp(kKneeY + 0.06f, kKneeY - 0.06f, p.y));
    return Between(kShin, kFoot, Ramp(kAnkleY + 0.07f, kAnkleY - 0.01f, p.y));
}

Vec3 FattenTrunk(Vec3 p) {
    const float belly = Ramp(0.5f, 0.9f, p.y) * Ramp(1.42f, 0.9f, p.y), all = 0.25f;
    return {p.x * (1 + all + 0.78f * belly), p.y, p.z * (1 + all + 1.05f * belly) + 0.075f * belly};
}

Vec3 FattenHead(Vec3 p) {
    const float cheeks = Ramp(0.06f, -0.14f, p.y) * Ramp(0.04f, 0.17f, std::abs(p.x));
    return {p.x + glm::sign(p.x) * 0.05f * cheeks, p.y - 0.035f * Ramp(-0.14f, -0.24f, p.y), p.z};
}

Vec3 FattenArm(Vec3 p) { return p * Lerp(Vec3(1), Vec3(1.5f, 1, 1.5f), Ramp(0.66f, 1.05f, p.y)); }

Vec3 FattenLeg(Vec3 p) {
    const float thigh = Ramp(0.1f, 0.72f, p.y);
    return {p.x * (1 + 0.65f * thigh) + 0.045f * thigh, p.y, p.z * (1 + 0.75f * thigh) + 0.02f * thigh};
}

}  // namespace

FigureMeshes Figure::Make(const Physique& physique, const Recipe& recipe) {
    const auto make = [&](bool near) {
        Figure figure(physique, near);
        recipe(figure);
        return std::make_shared<const Mesh>(std::move(figure.mesh));
    };
    return {make(true), make(false)};
}

Figure::Figure(const Physique& build, bool near)
    : physique(build), isNear(near), bones(BoneMatrices(ModellingPose(build))) {
    for (const Mat4& bone : bones) mesh.bindPoses.push_back(glm::inverse(bone));
    mesh.blendShapes.resize(1);
}

void Figure::Add(Region region, const Shape& shape) {
    const std::size_t firstVertex = mesh.vertices.size(), firstIndex = mesh.indices.size();
    const auto place = [&](Vec3 offset, Vec3 (*fatten)(Vec3), const Weigh& weigh) {
        Append(shape.At(offset), shape.Warped(fatten).At(offset), weigh);
    };
    switch (region) {
        case Region::Trunk: return place({}, FattenTrunk, WeighTrunk);
        case Region::Skirt: return place({}, FattenTrunk, WeighSkirt);
        case Region::Head: return place(kHeadCentre, FattenHead, [](Vec3) { return BoneWeights{{kHead}}; });
        case Region::Arm: place(kRight * physique.shoulderX, FattenArm, WeighArm); break;
        case Region::Leg: place(kRight * kLegX, FattenLeg, WeighLeg); break;
        case Region::Foot: AppendRigid(kFoot, shape.At(0, -kAnkleY, 0)); break;
    }
    MirrorFrom(firstVertex, firstIndex);
}

void Figure::AddOn(Bone bone, const Shape& shape) {
    const std::size_t firstVertex = mesh.vertices.size(), firstIndex = mesh.indices.size();
    AppendRigid(bone, shape);
    if (bone >= kFirstPairedBone) MirrorFrom(firstVertex, firstIndex);
}

void Figure::AddAlikeOn(Bone pair, const Shape& shape) {
    AppendRigid(pair, shape);
    AppendRigid(LeftOf(pair), shape);
}

void Figure::AddBetween(Bone middle, Bone corners, const Shape& shape) {
    const Shape placed = shape.Transformed(bones[middle]);
    Append(placed, placed,
           [=](Vec3 p) { return Between(middle, corners, Clamp01(p.x * p.x / (kMouthRadius * kMouthRadius))); });
}

void Figure::Append(const Shape& slim, const Shape& fat, const Weigh& weigh) {
    const std::size_t first = mesh.vertices.size();
    for (const std::uint32_t index : slim.Data().indices) mesh.indices.push_back(first + index);
    mesh.vertices.insert(mesh.vertices.end(), fat.Data().vertices.begin(), fat.Data().vertices.end());
    auto swollen = fat.Data().vertices.begin();
    for (const Vertex& vertex : slim.Data().vertices) {
        mesh.skin.push_back(weigh(vertex.position));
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
        slimming.positionOffsets.push_back(slimming.positionOffsets[i] * kMirror);
        slimming.normalOffsets.push_back(slimming.normalOffsets[i] * kMirror);
    }
    for (std::size_t i = firstIndex, end = mesh.indices.size(); i < end; i += 3) {
        for (const int corner : {0, 2, 1}) mesh.indices.push_back(mesh.indices[i + corner] + count);
    }
}

}  // namespace art
