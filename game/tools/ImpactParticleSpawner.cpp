/*
 * Reacts to a trigger contact with a guest: it plays the explosion, sets the faint flag on the
 * guest's animator and leaves the waking to FaintResetManager.
 */
#include "game/tools/ImpactParticleSpawner.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "game/Layers.h"
#include "game/tools/FaintResetManager.h"

void ImpactParticleSpawner::OnTriggerEnter(Collider& other) {
    const Object& guest = other.Owner();
    if (guest.layer != Layer::Npc) return;
    Log::Info("💥 Bomb hit NPC: {}", guest.name);
    // Comes before the animator check, so the blast shows even on a guest who cannot faint.
    if (explosionTemplate) Explode();

    // The collider may sit on a child of the guest, so the animator is looked for upwards.
    npcAnimator = guest.GetInParents<Animator>();
    if (!npcAnimator || !npcAnimator->HasParameter(faintBoolName, ParameterType::Bool)) {
        return Log::Warning("❌ Animator missing or Fainted bool not found.");
    }
    npcAnimator->SetBool(faintBoolName, true);
    Log::Info("✅ Fainted = true set");
    if (const auto reset = FaintResetManager::Instance()) {
        // Passes on this bomb's names, so that the reset clears the same parameter that was set
        // here.
        reset->faintBoolName = faintBoolName;
        reset->idleStateName = idleStateName;
        reset->ScheduleReset(npcAnimator, faintDuration);
    }
}

void ImpactParticleSpawner::Explode() {
    Object& explosion = Instantiate(*explosionTemplate, Owner().Position(), {});
    if (const auto particles = explosion.Get<ParticleSystem>()) particles->Play();
    explosion.DestroyAfter(DelayFx);
}
