#include "engine/animation/Animator.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "game/guests/HotelRulesBoardHandler.h"
#include "game/guests/NpcHotelViolationsHandler.h"
#include "game/guests/QueueManager.h"
#include "game/player/InteractableMaker.h"
#include "game/tools/TollmereGameManager.h"
#include "kit/GameManager.h"
#include "kit/gameplay/LMF_GameController.h"
#include "kit/save/SaveData.h"

// Each of these routines owns its guest: nothing else destroys one, so the guest outlasts every wait.

namespace {

constexpr AnimatorId happyAnims[] = {"Clap", "Victory1", "Victory2", "Salute1", "Salute2", "Happy", "Amazed"};
constexpr AnimatorId sadAnims[] = {"Angry", "Sad", "Embarrassed", "Afraid"};
constexpr double kEmoteSeconds = 2.5;
constexpr int kCoinsForACleanAdmission = 100;
constexpr int kWrongAdmissionsForgiven = 2;

auto CloserThan(float distance, const Object& guest, const Object& marker) {
    return Until([distance, &guest, &marker] { return glm::distance(guest.Position(), marker.Position()) < distance; });
}

NpcHotelViolationsHandler& ViolationsOf(const NavMeshAgent& guest) {
    return *guest.Owner().Get<NpcHotelViolationsHandler>();
}

}  // namespace

void QueueManager::SendCurrentAgentToHotel() { Depart(&QueueManager::Admit); }

void QueueManager::Reject() { Depart(&QueueManager::WalkOut); }

void QueueManager::StartNpcPunchRoutine() { Depart(&QueueManager::Remove); }

// Clears the desk for the guest who awaits a decision, if there is one, and sees them off that way.
void QueueManager::Depart(Routine (QueueManager::*way)(Guest)) {
    if (!AwaitingDecision()) return;
    const bool isOnTheWayUp = arrival.IsRunning();
    arrival.Kill();
    SetShown(dialogueObject, false);
    ViolationsOf(*currentAgent).StopSneezeRoutine(false);
    if (const auto hub = TollmereGameManager::Instance()) {
        if (hub->hotelRulesBoard) hub->hotelRulesBoard->ResetAll();
        hub->ResetBags();
    }
    // Each way out takes the guest from the desk before its first wait.
    StartRoutine((this->*way)(currentAgent));
    // A guest sent off on the way up never comes to the desk. The onboarding passes them all the same, so that its
    // next step is about the next guest.
    if (isOnTheWayUp && queueMode == QueueMode::Manual) AdvanceOnboarding();
}

Routine QueueManager::Emote(Guest guest, AnimatorId emote, float secondsAfter) {
    Animator& animator = *guest->Owner().Get<Animator>();
    animator.SetBool(emote, true);
    co_await Seconds(kEmoteSeconds);
    animator.SetBool(emote, false);
    co_await Seconds(secondsAfter);
    animator.SetController(animControllerDefault);
    SetCanInteract(guest->Owner(), false);
}

Routine QueueManager::Admit(Guest guest) {
    currentAgent = nullptr;
    ViolationsOf(*guest).CapsuleColliderState(false);
    co_await Emote(guest, Random().Pick(happyAnims), acceptDelay);
    doorHandler->OpenDoor();
    guest->SetDestination(acceptHotel->Position());
    co_await CloserThan(6.5f, guest->Owner(), *acceptHotel);
    CallNextAgent();
    co_await CloserThan(0.5f, guest->Owner(), *acceptHotel);
    if (queueMode == QueueMode::Manual) Judge(guest->Owner());
    guest->Owner().SetActive(false);
    co_await Replace(guest);
    doorHandler->CloseDoor();
}

Routine QueueManager::WalkOut(Guest guest) {
    currentAgent = nullptr;
    capsuleColliderForCurrentAgent = nullptr;
    ViolationsOf(*guest).UnSubscribeDangerousItems();
    ViolationsOf(*guest).CapsuleColliderState(false);
    co_await Emote(guest, Random().Pick(sadAnims), rejectDelay);
    guest->SetDestination(rejectExit->Position());
    co_await CloserThan(7, guest->Owner(), *rejectExit);
    CallNextAgent();
    co_await CloserThan(2, guest->Owner(), *rejectExit);
    co_await Replace(guest);
}

// The guard walks up, punches and flings the guest meanwhile.
Routine QueueManager::Remove(Guest guest) {
    isRemoving = true;
    SetCanInteract(guest->Owner(), false);
    co_await Emote(guest, Random().Pick(sadAnims), rejectDelay);
    co_await Seconds(2);
    isRemoving = false;
    currentAgent = nullptr;
    CallNextAgent();
    co_await Replace(guest);
}

void QueueManager::Judge(const Object& guest) {
    if (!guest.Get<NpcHotelViolationsHandler>()->CheckIfAnyBoolTrue()) {
        if (SaveData::IsLoaded()) SaveData::AddCoins(kCoinsForACleanAdmission);
        return;
    }
    const GameMode mode = GameManager::Instance().CurrentGameMode;
    Log::Info("{}", NameOf(mode));
    if (mode != GameMode::ChallengingMode) return;

    if (wrongDecisionsCounter < kWrongAdmissionsForgiven) {
        ++wrongDecisionsCounter;
    } else if (const auto controller = FindComponent<LMF_GameController>()) {
        controller->ShowLevelFailed();
        wrongDecisionsCounter = 0;
    } else {
        Log::Info("Can't find any GameController");
    }
}
