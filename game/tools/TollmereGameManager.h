#pragma once

#include "engine/core/Event.h"
#include "engine/render/Outline.h"
#include "game/ObjectLists.h"
#include "game/guests/GuestNames.h"
#include "shared/Singleton.h"

class AudioSource;
class HotelRulesBoardHandler;
class Image;
class InteractableMaker;
class Label;
class OnBoardingManager;
class ParticleSystem;
class QueueManager;

// The desk hub: the one place from which everything at the desk is reached. It starts the shift, and switches the
// controls, the bags and the tools for each guest.
class TollmereGameManager final : public Singleton<TollmereGameManager> {
public:
    Ref<OnBoardingManager> onBoardingManager;
    Ref<HotelRulesBoardHandler> hotelRulesBoard;
    // Shows while the decision controls are available.
    Ref<Object> arrow;
    // What the close-up turns towards the guest.
    Ref<Object> mainCamera;
    Ref<ParticleSystem> clothVfx;
    Ref<AudioSource> sparkleSfx;
    ObjectList luggageBags, scannedBags;
    Ref<ParticleSystem> luggageSpotParticles;
    SceneEvent<> sfxEventLuggage;
    std::vector<std::string> maleNames = DefaultMaleNames();
    std::vector<std::string> superheroNames = DefaultSuperheroNames();
    std::vector<std::string> femaleNames = DefaultFemaleNames();
    // The tools on the desk, the same in the hand, and those in the hand that put themselves away.
    ObjectList tableObjects, handObjects, tweenObjectsDeEquip;
    OutlineProfile profile, otherProfile;
    Ref<Label> dialogueText;
    Ref<Object> passportObject;
    Ref<QueueManager> queueManager;
    Ref<InteractableMaker> acceptButton, rejectButton, securityGuard;
    Ref<Image> bombBtn, beeBtn;

    // Acts a second later, whatever is decided meanwhile.
    void EnableDecisionButtons();
    void DisableDecisionButtons() { SetDecisionButtons(false); }

    // Shows one bag at random.
    void PoofLuggageForNpc();
    void ResetBags();
    // Puts every tool back on the desk. With `isPlayerInteraction` the aim comes back too.
    void ResetTableAndHandObjects(bool isPlayerInteraction);
    bool IsAnyToolInHand() const;
    void PlaySparkle();

private:
    void OnFirstFrame() override;
    void Init();
    void SetDecisionButtons(bool available);
};

// The line's current guest. Empty without one, and in a scene without a desk.
Ref<Object> CurrentGuest();

template <class T>
Ref<T> OnCurrentGuest() {
    const Ref<Object> guest = CurrentGuest();
    return guest ? guest->Get<T>() : nullptr;
}

// Whether this is the current guest, and has not started to leave.
bool AwaitsDecision(const Object& guest);
