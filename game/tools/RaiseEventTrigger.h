#pragma once

#include "engine/animation/AnimatorController.h"

// Delivers the needle's pinch.
class RaiseEventTrigger final : public Component {
public:
    // It lands half a second later, as the jab does.
    void NeedlePinch(Ref<Object> guest);
    static void PlayHitAnim(const Object& guest);
    // What a pinch and a thrown tool both do: the guest deflates, flinches and cries out.
    static void Prick(const Object& guest);

private:
    static constexpr AnimatorId Hit{"Hit"};
};
