#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "game/ObjectLists.h"
#include "game/guests/HotelRules.h"

namespace TamselGames::Lumenfold::Generic {
// A tutorial guest keeps the violations and the passport of its template.
enum class NpcType { Tutorial, Normal };
}  // namespace TamselGames::Lumenfold::Generic

// A guest's violations, what shows of them, and the data of the guest's passport.
class NpcHotelViolationsHandler final : public Component {
public:
    using NpcType = TamselGames::Lumenfold::Generic::NpcType;

    static constexpr AnimatorId Sneeze{"Sneeze"};
    static constexpr int kKindsOfDangerousLuggage = 4;

    std::vector<AudioClipPtr> sneezeSfx;
    Ref<AudioSource> sneezeAud;
    NpcType npcType = NpcType::Tutorial;
    ObjectList runnyNoseParticles, smellParticles, dangerousItems, underWear;
    // The human body, and the looks that replace it.
    Ref<Object> skeleton;
    ObjectList specialCharacters;
    HotelRules hotelRules;
    Ref<CapsuleCollider> capsuleCollider;
    std::string NamePassport, AgePassport;
    int DangerousLuggageId = 0, DangerousItemId = 0;

    // Rolls a normal guest's violations afresh.
    void Init();
    bool CheckIfAnyBoolTrue() const { return hotelRules != HotelRules(); }

    void CapsuleColliderState(bool state);
    void ResetUnderwear() { SetShown(underWear, false); }
    void SubscribeDangerousItems();
    void UnSubscribeDangerousItems();
    void StartSneezeRoutine() { StartRoutine(SneezeLoop()); }
    void StopSneezeRoutine(bool turnOffNoseDrop);
    void OpenPassport();

private:
    void Reset();
    void RollPassport();
    Routine SneezeLoop();
    void SetSneezing(bool sneezing);
};
