#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/SplineAnimator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/player/InteractableMaker.h"
#include "game/tools/IAddInteractToBehaviour.h"

// The guard, who walks up, punches the current guest over the street, vanishes and is back at his post.
class SecurityGuardBehaviour final : public Component, public IAddInteractToBehaviour {
public:
    Ref<AudioSource> punchSfx;
    Ref<Animator> _anim;
    // From his post to the desk.
    Ref<SplineAnimator> _spline;
    Ref<InteractableMaker> _interactableMaker;
    Ref<SkinnedMeshRenderer> _meshRenderer;
    Ref<ParticleSystem> guardVanishVfx;

    // Does nothing unless he is at his post and a guest awaits a decision.
    void Behaviour() override;
    // Throws std::logic_error.
    void TweenBehaviour() override;

private:
    static constexpr AnimatorId Punch{"Punch"}, Walk{"Walk"};

    Routine RemoveGuest(Ref<Object> guest);
    void Throw(Animator& animator, Rigidbody& body, Vec3 direction);

    Job removal;
};
