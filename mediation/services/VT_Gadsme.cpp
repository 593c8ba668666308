/*
 * Drives the in-world ad service through one component. UpdateCamera is the usual way in: the
 * first call starts the service through Initialize, and later calls only pass the new camera on.
 * Once started, each recorded impression goes to the Vantorra facade. Repeating audio ads run in a
 * routine that ends when another scene than "GamePlay" becomes active.
 */
#include "mediation/services/VT_Gadsme.h"

#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "mediation/Vantorra.h"
#include "mediation/services/VTSettings.h"
#include "mediation/services/VT_GadsmeInteraction.h"
#include "platform/ads/GadsmeSdk.h"

namespace TamselGames::Vantorra {

using platform::GadsmeSdk;
using Shared::kMediationLog;

void VT_Gadsme::OnCreate() { SceneManager::ActiveSceneChanged().Subscribe(*this, &VT_Gadsme::OnSceneChanged); }

void VT_Gadsme::UpdateCamera(Ref<Camera> camera) {
    if (isInitialized) {
        GadsmeSdk::Current().SetCamera(camera);
    } else {
        Initialize(camera);
    }
    _gadsmeInteraction = FindComponent<VT_GadsmeInteraction>();
}

void VT_Gadsme::Initialize(Ref<Camera> camera) {
    if (isInitialized) return;
    if (!camera) camera = Camera::Main();
    // The flag is still false here, so a later UpdateCamera with a camera tries again.
    if (!camera) return kMediationLog.Error("No Camera Found ! Canceling Gadsme initializing");
    // Must be set before the UpdateCamera call below: with the flag still false, that call would
    // come back into Initialize, and the two would call each other without end.
    isInitialized = true;
    kMediationLog.Info("Initializing GadsMe !");

    GadsmeSdk& sdk = GadsmeSdk::Current();
    const Vantorra& facade = Vantorra::Instance();
    sdk.SetFindsCamera(false);
    sdk.SetAudience({facade.IsConsentRequired(), facade.GetTCFConsentString(), VTSettings::IsChildDirected()});
    UpdateCamera(camera);
    sdk.Start();
    sdk.impressionRecorded.Subscribe(*this, [](const platform::GadsmeImpression& impression) {
        Vantorra::Instance().GadsmeImpressionDataEvent(impression);
    });
}

void VT_Gadsme::ShowAudioAdSingle() { GadsmeSdk::Current().StartAudioAd(); }

void VT_Gadsme::ShowAudioContinuous() {
    continuousAudio = true;
    StartRoutine(RepeatAudioAds());
}

Routine VT_Gadsme::RepeatAudioAds() {
    while (continuousAudio) {
        ShowAudioAdSingle();
        co_await Seconds(adDelay);
    }
}

void VT_Gadsme::OnSceneChanged(const std::string& scene) {
    if (scene == "GamePlay") return;
    continuousAudio = false;
    // Clearing the flag is not enough: a loop asleep in its delay would wake to a flag that a new
    // ShowAudioContinuous had set again, and two loops would then run.
    StopAllRoutines();
}

}  // namespace TamselGames::Vantorra
