/*
 * Acts on contact with an object on the guest layer: it ends the sneeze, pricks the guest and then
 * removes its own object.
 */
#include "game/tools/ThrowableImpactHandler.h"

#include "engine/animation/Animator.h"
#include "game/Layers.h"
#include "game/guests/NpcHotelViolationsHandler.h"
#include "game/tools/RaiseEventTrigger.h"

void ThrowableImpactHandler::OnTriggerEnter(Collider& other) {
    const Object& guest = other.Owner();
    // Contact with another layer leaves the tool as it is.
    if (guest.layer != Layer::Npc) return;
    if (const auto animator = guest.Get<Animator>()) animator->SetBool(NpcHotelViolationsHandler::Sneeze, false);
    RaiseEventTrigger::Prick(guest);
    // Further contacts may be reported before the destruction takes effect.
    SetEnabled(false);
    Owner().Destroy();
}
