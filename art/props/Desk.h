#pragma once

#include "engine/render/Mesh.h"

// The furniture of the checkpoint. Each piece stands on its origin and shows the officer its -z side.
namespace art {

inline constexpr Vec3 kDeskSize{3, 1, 0.7f};
MeshPtr Desk();

enum class Verdict { Admit, Refuse };
inline constexpr Vec3 kDecisionButtonSize{0.26f, 0.17f, 0.26f};
// Green with a tick, or red with a cross, in a housing that leans towards the officer.
MeshPtr DecisionButton(Verdict verdict, bool lit);

// A flat arrowhead that points down at its origin.
MeshPtr HintArrow();

// The dark face for the icons, and above it a cream plaque for the title. Both centres lie just before the surface.
inline constexpr Vec3 kRulesFaceCenter{0, 1.42f, -0.03f}, kRulesTitleCenter{0, 1.9f, -0.055f};
inline constexpr Vec2 kRulesFaceSize{1, 0.7f}, kRulesTitleSize{0.66f, 0.13f};
MeshPtr RulesBoard();

}  // namespace art
