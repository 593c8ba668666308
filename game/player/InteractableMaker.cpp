/*
 * Gives its object an outline on creation, with a profile from the desk hub if there is one, and
 * lets focus switch the outline on and off.
 */
#include "game/player/InteractableMaker.h"

#include "game/tools/TollmereGameManager.h"

void InteractableMaker::OnCreate() {
    _outline = Owner().Add<Outline>();
    if (const auto hub = TollmereGameManager::Instance()) {
        _outline->profile = isRootChildrenProfileForOutline ? hub->otherProfile : hub->profile;
    }
}

void InteractableMaker::Highlight(bool on) {
    if (_outline) _outline->highlighted = on;
}

void SetCanInteract(const Object& object, bool value) {
    if (const auto interactable = object.Get<InteractableMaker>()) interactable->SetCanInteract(value);
}
