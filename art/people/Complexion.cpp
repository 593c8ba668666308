/*
 * Hands its meshes and stature to the body whenever it is enabled; nothing is put back on
 * disabling, so the last one enabled counts.
 */
#include "art/people/Complexion.h"

#include "engine/core/Object.h"

namespace art {

void Complexion::OnEnable() {
    body->mesh = meshes.near;
    body->distantMesh = meshes.distant;
    body->skeleton->Owner().SetLocalScale(Vec3(stature));
}

}  // namespace art
