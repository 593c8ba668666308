/*
 * Builds the line of guests and brings them to the desk one at a time. OnFirstFrame fills the pool
 * and lines it up. CallNextAgent takes the front guest and starts Arrive for them, while MoveUp
 * shifts the rest. Arrive ends in a random decision in automatic mode, or in SetUpDesk and Settle
 * when the player decides. Replace closes the circle by destroying a leaver and queueing a
 * newcomer. While currentAgent is set, no other guest can be called.
 */
#include "game/guests/QueueManager.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/ui/Label.h"
#include "game/guests/GuestNames.h"
#include "game/guests/HotelRulesBoardHandler.h"
#include "game/guests/NpcHotelViolationsHandler.h"
#include "game/guests/RandomizeHandler.h"
#include "game/player/InteractableMaker.h"
#include "game/tools/TollmereGameManager.h"
#include "game/ui/OnBoardingManager.h"
#include "kit/GameManager.h"
#include "kit/save/SaveData.h"

namespace {

constexpr Vec3 kFacingTheDesk{0, 180, 0};
constexpr float kTurnSeconds = 0.5f;
constexpr float kArrivedWithin = 0.25f, kInSlotWithin = 0.1f;

}  // namespace

void QueueManager::OnFirstFrame() {
    // A loaded save has the last word: once isOnBoarded is true, the ordinary pool is built even
    // if isTutorialPlay is set.
    if (SaveData::IsLoaded() ? !SaveData::Instance().isOnBoarded : isTutorialPlay) {
        for (const Ref<Object>& prepared : onBoardingAgents) AddToPool(prepared);
    } else {
        for (int i = 0; i < poolSize; ++i) AddToPool(nullptr);
    }
    for (const Guest& guest : agentsPool) {
        // Placed first, because an agent starts from where it is activated.
        guest->Owner().SetPosition(Slot(agentsQueue.size()));
        guest->Owner().SetActive(true);
        guest->SetEnabled(true);
        // Queued after being placed, because the queue's size is the next free slot: the first
        // guest gets 0, the second 1.
        agentsQueue.push_back(guest);
    }
}

void QueueManager::AddToPool(const Ref<Object>& prepared) {
    // It is the template that gets the identity, and its copy carries it.
    agentTemplate = Random().Range(0, 100) < 50 ? maleTemplate : femaleTemplate;
    agentTemplate->Get<RandomizeHandler>()->Randomize(true);
    // A prepared guest is copied as it stands, without the identity rolled above.
    const Guest guest = CopyAtStart(prepared ? *prepared : *agentTemplate);
    // The collider stays off in the line; SetUpDesk switches it on at the desk.
    guest->Owner().Get<NpcHotelViolationsHandler>()->CapsuleColliderState(false);
    agentsPool.push_back(guest);
}

QueueManager::Guest QueueManager::CopyAtStart(const Object& original) const {
    Object& copy = Instantiate(original, queueStartPoint->Position(), queueStartPoint->Rotation());
    // The copy is handed back inactive, so that the caller can place it before waking it.
    copy.SetActive(false);
    return copy.Get<NavMeshAgent>();
}

Vec3 QueueManager::Slot(std::size_t index) const {
    // With a spacing of 2, index 3 lies 6 units from the start. The line runs along the fixed
    // kForward, whatever the marker's rotation.
    return queueStartPoint->Position() + kForward * (queueSpacing * static_cast<float>(index));
}

void QueueManager::CallNextAgent() {
    // Makes the call harmless while a guest is still current or nobody waits, so the ways out need
    // not check first.
    if (currentAgent || agentsQueue.empty()) return;
    currentAgent = agentsQueue.front();
    agentsQueue.pop_front();
    currentAgent->SetDestination(player->Position());
    if (!isUpdatingQueue) StartRoutine(MoveUp());
    // Remembered before SetUpDesk swaps in the blend controller, so that Emote can put it back.
    animControllerDefault = currentAgent->Owner().Get<Animator>()->Controller();
    // Has to follow the change of currentAgent, since the board paints whoever is current.
    RefreshRulesBoard();
    // The job is kept so that Depart can cut the walk short.
    arrival = StartRoutine(Arrive(currentAgent));
}

Routine QueueManager::MoveUp() {
    isUpdatingQueue = true;
    // A copy, because the queue can gain or lose guests during the waits below. A guest destroyed
    // meanwhile is caught by the null check.
    const std::vector line(agentsQueue.begin(), agentsQueue.end());
    for (std::size_t slot = 0; slot < line.size(); ++slot) {
        if (const Guest& guest = line[slot]) {
            if (guest->IsOnNavMesh()) guest->SetDestination(Slot(slot));
            guest->speed = moveUpSpeed;
        }
        // Staggers the steps: the guest at slot 5 sets off half a second after the one at slot 0.
        co_await Seconds(0.1);
    }
    const auto isInSlot = [](const Guest& guest) {
        // A guest off the mesh counts as in place, or the wait might never end; one whose path is
        // still being computed does not.
        return !guest->IsOnNavMesh() || (!guest->IsPathPending() && guest->RemainingDistance() <= kInSlotWithin);
    };
    // Looks at the live queue rather than the copy, so newcomers count too. An empty queue passes
    // at once.
    co_await Until([&] { return std::ranges::all_of(agentsQueue, isInSlot); });
    isUpdatingQueue = false;
}

// Up to the desk. A decision on the way ends it, so the guest outlives it.
Routine QueueManager::Arrive(Guest guest) {
    Object& body = guest->Owner();
    // Shown at the start of the walk, so the player can decide before the guest arrives.
    if (queueMode == QueueMode::Manual) ShowDialogue(body);
    while (glm::distance(body.Position(), player->Position()) > kArrivedWithin) co_await Seconds(0.5);
    Tween::Rotate(body, kFacingTheDesk, kTurnSeconds);
    co_await Seconds(kTurnSeconds);

    if (queueMode == QueueMode::Auto) {
        GameManager::CheckProbability(0.5f) ? SendCurrentAgentToHotel() : Reject();
        co_return;
    }
    SetUpDesk(body);
    StartRoutine(Settle(guest));
}

// Once the desk is set up, a decision no longer cuts the arrival short: a quick player must not leave the onboarding
// a guest behind.
Routine QueueManager::Settle(Guest guest) {
    co_await Seconds(2);
    // The player may have decided during the two seconds, so the guest is checked again. The
    // onboarding advances either way.
    if (guest && AwaitsDecision(guest->Owner())) guest->Owner().Get<NpcHotelViolationsHandler>()->StartSneezeRoutine();
    AdvanceOnboarding();
}

void QueueManager::AdvanceOnboarding() {
    const auto hub = TollmereGameManager::Instance();
    if (OnBoardingManager::IsDue() && hub && hub->onBoardingManager) hub->onBoardingManager->Init();
}

void QueueManager::ShowDialogue(const Object& guest) {
    // The passport of such a guest was given an age from 25 to 35, while the spoken one starts at
    // 60, so the two cannot agree.
    const NpcHotelViolationsHandler& passport = *guest.Get<NpcHotelViolationsHandler>();
    // The holder of an invalid passport claims an age that it never shows.
    const std::string age = passport.hotelRules.isPassPortInValid ? std::to_string(Random().Range(60, 80))
                                                                  : UpperCase(passport.AgePassport);
    SetShown(dialogueObject, true);
    if (const auto hub = TollmereGameManager::Instance(); hub && hub->dialogueText) {
        hub->dialogueText->SetText(
            fmt::format("Hi, My name is {0} and I am {1}", UpperCase(passport.NamePassport), age));
    }
}

void QueueManager::SetUpDesk(Object& guest) {
    NpcHotelViolationsHandler& violations = *guest.Get<NpcHotelViolationsHandler>();
    violations.SubscribeDangerousItems();
    SetCanInteract(guest, true);
    // Emote later restores the default controller and ends the interaction; Admit and WalkOut
    // switch the collider off again.
    guest.Get<Animator>()->SetController(animControllerBlend);
    if (const auto hub = TollmereGameManager::Instance()) {
        hub->EnableDecisionButtons();
        hub->PoofLuggageForNpc();
    }
    violations.CapsuleColliderState(true);
    capsuleColliderForCurrentAgent = guest.Get<CapsuleCollider>();
}

Routine QueueManager::Replace(Guest leaver) {
    // The leaver is gone from here on, so a caller must not touch its guest after awaiting this.
    leaver->Owner().Destroy();
    const Guest newcomer = CopyAtStart(GameManager::CheckProbability(0.5f) ? *maleTemplate : *femaleTemplate);
    Object& body = newcomer->Owner();
    body.SetPosition(Slot(agentsQueue.size()));
    body.SetRotation(Euler(kFacingTheDesk));
    // Queued while still inactive, which reserves the slot: another newcomer within the half
    // second gets the next one.
    agentsQueue.push_back(newcomer);

    co_await Seconds(0.5);
    body.SetActive(true);
    if (const auto identity = body.Get<RandomizeHandler>()) identity->Randomize(true);
}
