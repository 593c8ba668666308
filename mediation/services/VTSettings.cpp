/*
 * Loads the settings on first use and answers questions about them for the running platform. The
 * static getters go through Instance, choose a platform's field by pointer and return a copy, or
 * nothing where the platform has no such field. The platform must therefore be set before ids are
 * asked for. The advertisements switch is kept apart from the settings, since it is a function and
 * has no place in the JSON.
 */
#include "mediation/services/VTSettings.h"

#include "engine/core/PerRun.h"
#include "engine/core/Resources.h"
#include "mediation/Spelling.h"
#include "mediation/services/VTSettingsHelper.h"
#include "shared/LowerCase.h"

namespace TamselGames::Vantorra {
namespace {

using namespace Shared;

// The constructor does the reading, so the object is filled before Instance can hand out its first
// reference.
struct LoadedSettings {
    LoadedSettings() {
        const std::optional<std::string> text = Resources::LoadJsonText(VTSettings::kResourcePath);
        if (!text || !Json::ReadInto(*text, settings)) {
            kMediationLog.Error("{} is missing or cannot be read. Using the defaults.", VTSettings::kResourcePath);
        }
    }

    VTSettings settings;
};

struct AdvertisementsSwitch {
    std::function<bool()> isOn;
};

// Amazon may be left out, as it is for Tenjin, and then gives null like a platform that is not
// listed.
template <class T>
T* ByPlatform(Platforms store, T* google, T* apple, T* amazon = nullptr) {
    switch (store) {
        case Platforms::Google: return google;
        case Platforms::Apple: return apple;
        case Platforms::Amazon: return amazon;
        default: return nullptr;
    }
}

// The caller gets a copy, so ids that the server stores later are seen only by asking again.
template <class T>
std::optional<T> CopyOf(const T* value) {
    return value ? std::optional(*value) : std::nullopt;
}

// Every test id is made here. They are placeholders: a build with the real networks puts their published ids in.
std::string TestId(std::string_view network, std::string_view unit) {
    // On Google and on Amazon the LevelPlay banner gives "test-levelplay-android-banner"; on Apple
    // the middle part is "ios".
    return fmt::format("test-{}-{}-{}", network, VTSettings::Platform() == Platforms::Apple ? "ios" : "android", unit);
}

}  // namespace

// The accessors in the header return references into this one object, so a write through them is
// seen by each later reader.
VTSettings& VTSettings::Instance() { return PerRun<LoadedSettings>().settings; }

LevelPlayIDs* VTSettings::LevelPlayIDsOf(Platforms store) {
    return ByPlatform(store, &levelPlayIDs_Google, &levelPlayIDs_Apple, &levelPlayIDs_Amazon);
}

AdMobIDs* VTSettings::AdMobIDsOf(Platforms store) {
    return ByPlatform(store, &admobIDs_Google, &admobIDs_Apple, &admobIDs_Amazon);
}

GameAnalyticsIDs* VTSettings::GameAnalyticsIDsOf(Platforms store) {
    return ByPlatform(store, &gameAnalyticsIDs_Google, &gameAnalyticsIDs_Apple, &gameAnalyticsIDs_Amazon);
}

std::string* VTSettings::TenjinSDKKeyOf(Platforms store) {
    return ByPlatform(store, &tenjinSDKKey_Google, &tenjinSDKKey_Apple);
}

std::optional<LevelPlayIDs> VTSettings::GetLevelPlayIDs() { return CopyOf(Instance().LevelPlayIDsOf(Platform())); }

std::optional<AdMobIDs> VTSettings::GetAdMobIds() { return CopyOf(Instance().AdMobIDsOf(Platform())); }

std::optional<std::string> VTSettings::GetTenjinSDKKey() { return CopyOf(Instance().TenjinSDKKeyOf(Platform())); }

std::optional<LevelPlayIDs> VTSettings::GetLevelPlayTestIds() {
    // A platform value without a name yields no test ids.
    if (NameOf(Platform()).empty()) return std::nullopt;
    const auto id = std::bind_front(TestId, "levelplay");
    // Both sets of ad units get the same test ids, so either LevelPlay adapter can run with them.
    const LevelPlayAdUnits units{id("banner"), id("mrec"), id("interstitial"), id("rewarded")};
    return LevelPlayIDs{id("app"), units, units};
}

std::optional<AdMobIDs> VTSettings::GetAdMobTestIds() {
    if (NameOf(Platform()).empty()) return std::nullopt;
    const auto id = std::bind_front(TestId, "admob");
    // Amazon takes the Google app id here, as does each platform other than Apple.
    const AdMobIDs& configured =
        Platform() == Platforms::Apple ? Instance().admobIDs_Apple : Instance().admobIDs_Google;
    // The app id stays the configured one and just the units are replaced. MREC uses the banner's
    // test unit.
    return AdMobIDs{configured.AppId,
                    {.BannerId = id("banner"),
                     .InterstitialId = id("interstitial"),
                     .RewardedId = id("rewarded"),
                     .MrecId = id("banner"),
                     .AppOpenId = id("app-open"),
                     .RewardedInterstitialId = id("rewarded-interstitial"),
                     .NativeOverlayId = id("native")}};
}

void VTSettings::SetProjectData(const std::optional<Project>& project) {
    // A null project is logged and leaves the former one in force.
    if (!project) return kMediationLog.Error("Project data is null. Please provide a valid project data.");
    Instance().projectData = *project;
}

std::optional<AdPlacement> VTSettings::GetPlacementDataByName(PlacementNames name) {
    const auto& placements = Instance().projectData.AdPlacements;
    if (!placements) return std::nullopt;
    // Both sides are put in lower case, so the spelling in the project data may differ in case
    // from the enum's.
    const std::string wanted = LowerCase(Spelled(name));
    for (const AdPlacement& placement : *placements) {
        if (LowerCase(placement.PlacementName) == wanted) return placement;
    }
    return std::nullopt;
}

// Passes no list, so the helper applies the one held in _adconfigs.
void VTSettings::SetMediationDataConfig() { VTSettingsHelper::SetMediationData(); }

void VTSettings::SetAdvertisementsSwitch(std::function<bool()> isOn) {
    PerRun<AdvertisementsSwitch>().isOn = std::move(isOn);
}

bool VTSettings::IsAdvertisementsEnabled() {
    const std::function<bool()>& isOn = PerRun<AdvertisementsSwitch>().isOn;
    // An empty function counts as on. A set one is called anew at each question, so a change of
    // the kit's switch takes effect at once.
    return !isOn || isOn();
}

}  // namespace TamselGames::Vantorra
