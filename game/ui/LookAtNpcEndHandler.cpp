/*
 * Leaves the close-up when the button is pressed.
 */
#include "game/ui/LookAtNpcEndHandler.h"

#include "game/tools/TollmereGameManager.h"
#include "game/ui/LookAtNpcHandler.h"
#include "game/ui/UIManager.h"

void LookAtNpcEndHandler::OnCreate() {
    btn = Owner().Get<Button>();
    btn->onClick.RemoveAllListeners();
    btn->onClick.AddListener(*this, &LookAtNpcEndHandler::BackFromNpcPanel);
}

void LookAtNpcEndHandler::BackFromNpcPanel() {
    // LookAtNpcEnd closes the panel as well, but it is not reached when there is no current guest.
    if (const auto hud = UIManager::Instance()) hud->NpcInteractionPanelState(false);
    if (const auto closeUp = OnCurrentGuest<LookAtNpcHandler>()) closeUp->LookAtNpcEnd();
}
