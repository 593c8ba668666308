#pragma once

#include "engine/animation/TweenAnimation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"

// Deflates a fat guest, or inflates one.
class FatHandler final : public Component {
public:
    static constexpr float kFat = 0, kThin = 100;

    // Its first blend shape is the thin one.
    Ref<SkinnedMeshRenderer> fatBlendShape;
    float _weight = kFat;
    // Both play on each change.
    Ref<TweenAnimation> dt;
    Ref<ParticleSystem> particles;

    // The effects play on a guest who is thin already, too.
    void MakeThin();
    void MakeFat() { Become(true); }

private:
    void OnFirstFrame() override { StartRoutine(FollowWeight()); }
    Routine FollowWeight();
    void Become(bool fat);
};
