/*
 * Moves an officer to the post that was enabled last, swapping animator controllers on the way.
 * Posts and officers meet only in one per-run Orders record, so neither holds a link to the other.
 * Until a post has been enabled, OnFrame does nothing.
 */
#include "scenes/kit/Patrol.h"

#include "art/people/Acting.h"
#include "art/people/GuestControllers.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"

namespace scenes {

namespace {

constexpr float kTurnRate = 9;

struct Orders {
    Ref<Object> post;
};

}  // namespace

void Patrol::Post::OnEnable() { PerRun<Orders>().post = Owner(); }

void Patrol::OnCreate() {
    animator = Owner().Get<Animator>();
    onDuty = animator->Controller();
}

void Patrol::OnFrame() {
    const Ref<Object> post = PerRun<Orders>().post;
    if (!post) return;

    Object& officer = Owner();
    const Vec3 way = post->Position() - officer.Position();
    // Closer than 0.01 counts as arrived. LookRotation then no longer gets a vanishing direction,
    // and the post's own rotation takes over.
    const bool isWalking = !isActing && glm::length(way) > 0.01f;
    officer.SetRotation(
        Slerp(officer.Rotation(), isWalking ? LookRotation(way) : post->Rotation(), kTurnRate * Time::Delta()));
    if (isActing) return;

    Use(isWalking ? art::WalkingController() : onDuty);
    if (!isWalking) return;
    animator->SetFloat("Blend", art::kRunningBlend.x);
    animator->SetFloat("Vel_x", art::kRunningBlend.y);
    officer.SetPosition(MoveTowards(officer.Position(), post->Position(), art::kRun.speed * Time::Delta()));
}

// Nothing clears isActing, so the officer stops moving for good but still turns to the post's
// facing.
void Patrol::Act(AnimatorId emote) {
    isActing = true;
    animator->SetController(art::WalkingController());
    animator->SetBool(emote, true);
}

void Patrol::Use(const AnimatorControllerPtr& controller) {
    if (animator->Controller() != controller) animator->SetController(controller);
}

}  // namespace scenes
