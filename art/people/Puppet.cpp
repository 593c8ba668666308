/*
 * Hangs one object per bone beneath a root and adds the child whose renderer draws a figure's
 * meshes on that skeleton.
 */
#include "art/people/Puppet.h"

#include "art/people/Posture.h"

namespace art {

Skeleton& AddSkeleton(Object& root, const Physique& physique) {
    BonePose pose = Solve({});
    // The shoulders depend on the physique, so both are copied from its modelling pose; the left
    // one directly follows the right.
    const BonePose modelled = ModellingPose(physique);
    std::copy_n(&modelled[kShoulder], 2, &pose[kShoulder]);

    Skeleton& skeleton = root.AddChild("Rig").Add<Skeleton>();
    for (int bone = 0; bone < kBoneCount; ++bone) {
        Object& object = (bone == kHips ? skeleton.Owner() : *skeleton.bones[ParentOf(bone)]).AddChild(BoneName(bone));
        object.SetLocal(pose[bone]);
        // bones grows in step with the index, so a parent, having the lower number, is already
        // there when its child needs it.
        skeleton.bones.push_back(object);
    }
    return skeleton;
}

SkinnedMeshRenderer& AddSkin(Object& parent, std::string name, const FigureMeshes& meshes, Skeleton& skeleton) {
    auto& renderer = parent.AddChild(std::move(name)).Add<SkinnedMeshRenderer>(meshes.near);
    renderer.distantMesh = meshes.distant;
    renderer.skeleton = skeleton;
    renderer.SetBlendShapeWeight(0, 100);
    return renderer;
}

}  // namespace art
