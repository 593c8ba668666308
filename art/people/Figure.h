#pragma once

#include <algorithm>

#include "art/people/Rig.h"

namespace art {

// A part of the body: it says which bones move a shape, and how the shape swells on a fat figure.
enum class Region { Trunk, Skirt, Head, Arm, Leg, Foot };

// A skinned mesh at both its levels of detail.
struct FigureMeshes {
    MeshPtr near, distant;
};

// A skinned mesh in the making. The finished mesh is the fat figure, and its one blend shape is the figure as modelled.
class Figure {
public:
    using Recipe = std::function<void(Figure&)>;

    // Follows the recipe once for each level of detail.
    static FigureMeshes Make(const Physique& physique, const Recipe& recipe);

    const Physique& physique;
    // Only the near mesh has buttons, seams and the like.
    const bool isNear;

    // The number of faces or steps to use where the near mesh has `count`.
    int Fine(int count) const { return isNear ? count : std::max(std::min(count, 3), (count + 1) / 2); }

    // Shapes for the head are given from its centre. Those for an arm, leg or foot are given about the limb's own
    // upright axis, and are added on both sides.
    void Add(Region region, const Shape& shape);
    // Fixed to a bone, or to both of a pair, and given in its space.
    void AddOn(Bone bone, const Shape& shape);
    // The same, but not mirrored on the left.
    void AddAlikeOn(Bone pair, const Shape& shape);
    // A part of the mouth, given in the space of `middle`. It bends to `corners` towards its ends.
    void AddBetween(Bone middle, Bone corners, const Shape& shape);

private:
    using Weigh = std::function<BoneWeights(Vec3 position)>;

    Figure(const Physique& build, bool near);

    void Append(const Shape& slim, const Shape& fat, const Weigh& weigh);
    void AppendRigid(int bone, const Shape& shape);
    // Repeats what has been appended since that vertex and index on the left side.
    void MirrorFrom(std::size_t firstVertex, std::size_t firstIndex);

    std::array<Mat4, kBoneCount> bones;
    Mesh mesh;
};

}  // namespace art
