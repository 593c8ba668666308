/*
 * Turns a pinch or a hit into its effects on a guest, skipping each effect whose component the
 * guest lacks.
 */
#include "game/tools/RaiseEventTrigger.h"

#include "engine/animation/Animator.h"
#include "game/tools/FatHandler.h"
#include "game/tools/NpcSfxHandler.h"

void RaiseEventTrigger::NeedlePinch(Ref<Object> guest) {
    // The guest is fixed at the call, so the pinch stays with this one even if another becomes
    // current meanwhile.
    CallAfter(RealSeconds(0.5), [guest] {
        if (guest) Prick(*guest);
    });
}

void RaiseEventTrigger::PlayHitAnim(const Object& guest) {
    if (const auto animator = guest.Get<Animator>()) animator->SetTrigger(Hit);
}

void RaiseEventTrigger::Prick(const Object& guest) {
    if (const auto fat = guest.Get<FatHandler>()) fat->MakeThin();
    PlayHitAnim(guest);
    if (const auto voice = guest.Get<NpcSfxHandler>()) voice->SayOuch();
}
