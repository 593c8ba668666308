/*
 * Runs the close-up on a single flag. LookAtNpcStart sets it after clearing the hands and
 * switching the aim off, each late frame then turns the camera, and LookAtNpcEnd gives the panel,
 * the aim and the drags back.
 */
#include "game/ui/LookAtNpcHandler.h"

#include "engine/core/Log.h"
#include "game/player/InteractableMaker.h"
#include "game/player/InteractionHandler.h"
#include "game/tools/TollmereGameManager.h"
#include "game/ui/UIManager.h"

void LookAtNpcHandler::OnFirstFrame() {
    if (const auto hub = TollmereGameManager::Instance(); hub && Camera::Main()) vcam = hub->mainCamera;
    _characterControllerRotation = FindComponent<CharacterControllerRotation>();
    if (!_characterControllerRotation) return Log::Info("Problem Here ");
    _image = _characterControllerRotation->Owner().Get<Image>();
}

void LookAtNpcHandler::LookAtNpcStart() {
    if (!AwaitsDecision(Owner()) || !Owner().Get<InteractableMaker>()->CanInteract()) return;
    // False keeps the aim from being switched on here, just before it is switched off below.
    TollmereGameManager::Instance()->ResetTableAndHandObjects(false);
    if (const auto hud = UIManager::Instance()) hud->NpcInteractionPanelState(true);
    InteractionHandler::DisablePlayerInteraction();
    _isActive = true;
}

void LookAtNpcHandler::LookAtNpcEnd() {
    _isActive = false;
    if (const auto hud = UIManager::Instance()) hud->NpcInteractionPanelState(false);
    InteractionHandler::EnablePlayerInteraction();
    if (_image) _image->raycastTarget = true;
}

void LookAtNpcHandler::OnLateFrame() {
    if (!_isActive) return;
    // Tested before the camera is turned, so the view does not follow a guest who is leaving.
    if (!AwaitsDecision(Owner())) return LookAtNpcEnd();
    if (_image) _image->raycastTarget = false;
    if (vcam) vcam->LookAt(lookTarget->Position());
}
