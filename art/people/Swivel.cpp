#include "art/people/Swivel.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace art {
namespace {

// Per second, of what is left.
constexpr float kTurnRate = 10;
// Two rotations with a greater dot product are within a third of a degree.
constexpr float kAligned = 0.999996f;

}  // namespace

void Swivel::OnLateFrame() {
    const Quat goal = Owner().Parent()->Rotation();
    if (facing == goal) return;
    const Quat next = Slerp(goal, facing.value_or(goal), std::exp(-kTurnRate * Time::Delta()));
    facing = std::abs(glm::dot(next, goal)) > kAligned ? goal : next;
    Owner().SetRotation(*facing);
}

}  // namespace art
