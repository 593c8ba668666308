#include "game/tools/NeedleActionHandler.h"

#include "game/Layers.h"
#include "game/player/InteractionHandler.h"
#include "game/tools/TollmereGameManager.h"

void NeedleActionHandler::Throw() { InteractionHandler::Instance()->ThrowNeedle(); }

void NeedleActionHandler::Action() {
    sfxEvent.Invoke();
    dt->Play();
    CoolDown();
    // Any guest in view will do: the one who is pinched is always the current one.
    const Ref<Object> inView = GetObjectPlayerIsLookingAt();
    if (inView && inView->tag == Tag::Npc) evt->NeedlePinch(CurrentGuest());
}
