/*
 * Switches what the desk offers as guests come and go, and answers who is being served. The shift
 * starts with the decision controls off, and the queue is asked for its first guest a few seconds
 * later. The bag and tool methods work on the object lists, and the free functions at the end let
 * other code ask about the guest without reaching for the queue itself.
 */
#include "game/tools/TollmereGameManager.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "game/guests/QueueManager.h"
#include "game/player/InteractableMaker.h"
#include "game/player/InteractionHandler.h"
#include "game/tools/XrayActionHandler.h"
#include "game/ui/UIManager.h"

namespace {
constexpr double kSecondsToFirstGuest = 5;
}

void TollmereGameManager::OnFirstFrame() {
    CallAfter(Seconds(kSecondsToFirstGuest), [this] { Init(); });
    DisableDecisionButtons();
}

void TollmereGameManager::Init() { queueManager->CallNextAgent(); }

void TollmereGameManager::EnableDecisionButtons() {
    CallAfter(RealSeconds(1), [this] { SetDecisionButtons(true); });
}

void TollmereGameManager::SetDecisionButtons(bool available) {
    for (const auto& control : {acceptButton, rejectButton, securityGuard}) {
        if (control) control->SetCanInteract(available);
    }
    for (const auto& extra : {bombBtn, beeBtn}) {
        if (extra) extra->SetEnabled(available);
    }
    SetShown(arrow, available);
    for (const Ref<Object>& tool : tableObjects) SetCanInteract(*tool, available);
}

void TollmereGameManager::PoofLuggageForNpc() {
    sfxEventLuggage.Invoke();
    // All the bags are cleared first, so that only the one drawn below can be used.
    for (const Ref<Object>& bag : luggageBags) {
        bag->SetActive(false);
        SetCanInteract(*bag, false);
    }
    luggageSpotParticles->Play();
    // The result is an index into luggageBags, or empty when no bag was shown.
    if (const auto shown = ShowRandom(luggageBags)) SetCanInteract(*luggageBags[*shown], true);
}

void TollmereGameManager::ResetBags() {
    for (const Ref<Object>& bag : luggageBags) {
        // The puff plays only for a bag that was showing, so resetting an empty desk has no effect
        // to see.
        if (bag->IsActive()) {
            luggageSpotParticles->Play();
            bag->SetActive(false);
        }
        SetCanInteract(*bag, false);
    }
    SetShown(scannedBags, false);
}

void TollmereGameManager::ResetTableAndHandObjects(bool isPlayerInteraction) {
    if (const auto hud = UIManager::Instance()) hud->_isEnabledUseButton = false;
    if (isPlayerInteraction) InteractionHandler::EnablePlayerInteraction();
    SetShown(handObjects, false);
    SetShown(tableObjects, true);
    // These are not hidden here: each puts itself away through DeEquip, which may take a while.
    for (const Ref<Object>& tool : tweenObjectsDeEquip) {
        if (const auto actions = tool->Get<IActions>()) actions->DeEquip();
    }
}

bool TollmereGameManager::IsAnyToolInHand() const {
    const auto isHeld = [](const Ref<Object>& tool) {
        const auto xray = tool->Get<XrayActionHandler>();
        // The x-ray's object stays active even when it is put away, so it has to be asked for its
        // own state. For the other tools, being active means being held.
        return xray ? xray->IsHeld() : tool->IsActiveSelf();
    };
    return std::ranges::any_of(handObjects, isHeld) || std::ranges::any_of(tweenObjectsDeEquip, isHeld);
}

void TollmereGameManager::PlaySparkle() {
    if (sparkleSfx) sparkleSfx->Play();
}

Ref<Object> CurrentGuest() {
    const auto hub = TollmereGameManager::Instance();
    return hub && hub->queueManager ? hub->queueManager->GetCurrentAgent() : nullptr;
}

bool AwaitsDecision(const Object& guest) {
    const auto hub = TollmereGameManager::Instance();
    // Compares addresses, so it is this very guest that counts.
    return hub && hub->queueManager && hub->queueManager->AwaitingDecision().TryGet() == &guest;
}
