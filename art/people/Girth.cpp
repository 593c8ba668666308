/*
 * Moves and turns both shoulder bones in proportion to how fat the body's blend shape leaves it.
 */
#include "art/people/Girth.h"

#include "engine/core/Object.h"

namespace art {

void Girth::OnLateFrame() {
    const float current = 1 - body->BlendShapeWeight(0) / 100;
    // The bones are written only on a change, so nothing else may move them.
    if (current == fatness) return;
    fatness = current;
    const Transform shoulder{slimShoulder + Vec3(0.085, 0, 0.085) * fatness, Euler(Vec3(-16, -10, 19) * fatness)};
    body->skeleton->bones[kShoulder]->SetLocal(shoulder);
    body->skeleton->bones[LeftOf(kShoulder)]->SetLocal(Mirrored(shoulder));
}

}  // namespace art
