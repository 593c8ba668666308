/*
 * Keeps a single mediation object alive across scenes and ties ads to the life of the app. The
 * first frame prepares the loader cover and subscribes to app-state and scene changes; from then
 * on a return to the foreground may bring an app-open ad, and a new scene clears the cover and the
 * medium rectangle. Spotlight and consent calls are passed to their services, and each checks
 * first that its service is there.
 */
#include "mediation/Vantorra.h"

#include "engine/core/PerRun.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "mediation/Spelling.h"
#include "mediation/crosspromo/VT_DoveduRuv.h"
#include "mediation/services/VTSettings.h"
#include "mediation/services/VT_PrivacyConsent.h"
#include "mediation/services/VT_RemoteConfig.h"
#include "platform/ads/AdMobSdk.h"

namespace TamselGames::Vantorra {
namespace {

using namespace Shared;

// Game time all but stops under the loader: at this scale one game second takes 10,000 real ones.
constexpr float kTimeScaleUnderLoader = 0.0001f;
constexpr float kSpotlightRequestDelay = 1;

Ref<Vantorra>& TheInstance() { return PerRun<Ref<Vantorra>>(); }

}  // namespace

Vantorra& Vantorra::Instance() {
    if (!Existing()) {
        TheInstance() = Object::Create("Vantorra").Add<Vantorra>();
        kMediationLog.Info("Created new Vantorra singleton instance.");
    }
    return *TheInstance();
}

Ref<Vantorra> Vantorra::Existing() {
    // An object that already stands in a scene is adopted here, so Instance makes a new one only
    // when this search fails too.
    if (!TheInstance()) TheInstance() = FindComponent<Vantorra>();
    return TheInstance();
}

void Vantorra::OnCreate() {
    // A second copy destroys its own object and returns before it can replace the registered one.
    // A copy that Existing found earlier passes, as it is the same object.
    if (TheInstance() && TheInstance().TryGet() != this) return Owner().Destroy();
    TheInstance() = this;
    Owner().KeepAcrossScenes();
}

void Vantorra::OnFirstFrame() {
    if (VTSettings::Instance().remoteConfig) Owner().Add<VT_RemoteConfig>();
    // When no template loads, adLoader stays empty, and ToggleAdLoader then neither covers the
    // game nor holds its time.
    if (const Ref<Object> loader = Resources::LoadTemplate(LoaderPath(SharedUtils::GameOrientation()))) {
        adLoader = Instantiate(*loader, Owner());
        adLoader->SetActive(false);
    }
    SceneManager::ActiveSceneChanged().Subscribe(*this, &Vantorra::OnSceneChanged);
    platform::AdMobSdk::Current().appStateChanged.Subscribe(*this, &Vantorra::OnAppStateChanged);
}

std::string Vantorra::LoaderPath(Orientation orientation) {
    return fmt::format("TamselGames/Vantorra/Loader/Prefabs/Loader ({})", NameOf(orientation));
}

void Vantorra::OnAppStateChanged(platform::AppState state) {
    GenericDesignEvent(Spelled(state));
    kMediationLog.Info("App state changed to: {} and pauseBackgroundAds [{}]", NameOf(state),
                       Spelled(pauseBackgroundAds));
    // Coming back from a full-screen ad is a return to the foreground as well; pauseBackgroundAds
    // keeps it from bringing an app-open ad on top.
    if (state == platform::AppState::Foreground && IsInitialized() && !pauseBackgroundAds) {
        ShowAd(AdType::AppOpen, PlacementNames::AppOpen);
    }
}

void Vantorra::OnSceneChanged() {
    if (!appOpenShownAtfirstStart) kMediationLog.Info("First App Open ad disabled due to scene change event.");
    appOpenShownAtfirstStart = true;
    // Lifted before the scale is set below, so that the loader's own hold is no longer in force by
    // then.
    ToggleAdLoader(false);
    // A new scene starts at the normal pace, whatever the last one was doing.
    if (adLoader) Time::SetScale(1);
    HideAd(AdType::MediumRectangle);
}

void Vantorra::ToggleAdLoader(bool active) {
    if (!adLoader) return;
    kMediationLog.Info("Toggling Ad loader state to : {}", Spelled(active));
    adLoader->SetActive(active);
    // A hold, not a scale of its own: a game that was paused before the cover, or under it, is still paused after it,
    // and one resumed under it runs on only once it has gone.
    if (active) {
        loaderHold.Hold(kTimeScaleUnderLoader);
    } else {
        loaderHold.Release();
    }
}

void Vantorra::ShowSpotlightAd() {
    if (!VTSettings::IsAdvertisementsEnabled()) {
        kMediationLog.Info("Spotlight ad not shown. Ads are disabled.");
    } else if (!_DoveduRuv) {
        kMediationLog.Warning("DoveduRuv manager is not initialized, cannot show spotlight ad.");
    } else if (_DoveduRuv->IsSpotlightReady()) {
        _DoveduRuv->ShowAd();
    } else {
        // With nothing ready, this call shows nothing itself and only starts a request.
        StartRoutine(_DoveduRuv->RequestAd(kSpotlightRequestDelay));
    }
}

void Vantorra::HideSpotlightAd() {
    if (_DoveduRuv) _DoveduRuv->HideAd();
}

void Vantorra::ShowConsentDialogue() {
    if (_privacyConsent) _privacyConsent->ShowConsent();
}

// False also stands for a consent service that is not there yet, so it does not prove that consent
// is not needed. GetConsentState answers in the same way.
bool Vantorra::IsConsentRequired() const { return _privacyConsent && _privacyConsent->IsConsentRequired(); }

std::optional<std::string> Vantorra::GetTCFConsentString() const {
    return _privacyConsent ? _privacyConsent->GetTCFString() : std::nullopt;
}

bool Vantorra::GetConsentState() const { return _privacyConsent && _privacyConsent->GetConsentState(); }

}  // namespace TamselGames::Vantorra
