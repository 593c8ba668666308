#pragma once

#include "engine/animation/Animator.h"
#include "engine/render/SkinnedMeshRenderer.h"

// The people in uniform. Each stands on its root's origin and faces +z.
namespace art {

struct StaffModel {
    Ref<Animator> animator;  // On the root.
    Ref<SkinnedMeshRenderer> renderer;
};

// A bouncer, 2.1 m tall and 1 m wide, with the bool "Walk" and the trigger "Punch". The blow lands 1.6 s after the
// trigger, 1.3 m ahead of him and 1.4 m up.
StaffModel BuildGuard(Object& root);

inline constexpr int kOfficerCount = 3;
StaffModel BuildOfficer(Object& root, int index);

// That officer's right hand, closed round an upright handle about 4 cm thick that passes through the origin. Its sleeve
// runs back (-z), down and to the right for half a metre.
MeshPtr GlovedHand(int officer);

}  // namespace art
