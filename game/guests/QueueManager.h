#pragma once

#include <deque>

#include "engine/animation/AnimatorController.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "game/ObjectLists.h"
#include "game/guests/HotelDoorHandler.h"

enum class QueueMode {
    Auto,    // The line admits or refuses each guest at random.
    Manual,  // The player decides.
};

// The main loop of the game: it calls the guests to the desk one by one, sees each of them off, and puts a new one at
// the end of the line for every one who has gone.
class QueueManager final : public Component {
public:
    Ref<Object> dialogueObject;
    // Chooses the onboarding line when there is no save record.
    bool isTutorialPlay = false;
    ObjectList onBoardingAgents;
    // The called guest's own controller, and the one that takes its place at the desk.
    AnimatorControllerPtr animControllerDefault, animControllerBlend;
    QueueMode queueMode = QueueMode::Auto;
    float acceptDelay = 0, rejectDelay = 0;  // Seconds between the emote and the first step.
    Ref<HotelDoorHandler> doorHandler;
    // Markers, at foot height. `player` is where a guest stands before the desk.
    Ref<Object> player, acceptHotel, queueStartPoint, rejectExit;
    float queueSpacing = 2;
    Ref<Object> maleTemplate, femaleTemplate;
    int poolSize = 10;
    float moveUpSpeed = 3.5f;

    Ref<CapsuleCollider> capsuleColliderForCurrentAgent;
    // Wrong admissions in the challenging mode, from 0 to 2.
    int wrongDecisionsCounter = 0;

    void CallNextAgent();
    // The three ways to leave. Each does nothing unless a guest awaits a decision.
    void SendCurrentAgentToHotel();
    void Reject();
    void StartNpcPunchRoutine();

    // The guest who is walking to the desk, standing at it, or being removed from it.
    Ref<Object> GetCurrentAgent() const { return currentAgent ? Ref(currentAgent->Owner()) : nullptr; }
    // The current guest, unless the guard is removing them.
    Ref<Object> AwaitingDecision() const { return isRemoving ? nullptr : GetCurrentAgent(); }

private:
    using Guest = Ref<NavMeshAgent>;

    // The line, in QueueManager.cpp.
    void OnFirstFrame() override;
    void AddToPool(const Ref<Object>& prepared);
    Guest CopyAtStart(const Object& original) const;
    Vec3 Slot(std::size_t index) const;
    Routine MoveUp();
    Routine Arrive(Guest guest);
    Routine Settle(Guest guest);
    void AdvanceOnboarding();
    void ShowDialogue(const Object& guest);
    void SetUpDesk(Object& guest);
    Routine Replace(Guest leaver);

    // The ways out, in QueueManagerDepartures.cpp.
    void Depart(Routine (QueueManager::*way)(Guest));
    Routine Admit(Guest guest);
    Routine WalkOut(Guest guest);
    Routine Remove(Guest guest);
    Routine Emote(Guest guest, AnimatorId emote, float secondsAfter);
    void Judge(const Object& guest);

    std::deque<Guest> agentsQueue;
    std::vector<Guest> agentsPool;
    Guest currentAgent;
    Ref<Object> agentTemplate;
    bool isUpdatingQueue = false;
    bool isRemoving = false;
    Job arrival;
};
