/*
 * Declares an SdkAdapter for the LevelPlay SDK. The overrides answer which ad types are supported
 * and whether one is available, and carry out the starting, loading, showing, hiding and
 * destroying of ads; the ids they need are kept beside them in an optional.
 */
#pragma once

#include <optional>

#include "mediation/networks/SdkAdapter.h"
#include "mediation/services/NetworkIds.h"
#include "platform/ads/LevelPlaySdk.h"

namespace TamselGames::Vantorra {

// The adapter of LevelPlay. The registry makes two, whose identities choose between the two sets of ad units.
class VT_LevelPlay : public SdkAdapter {
public:
    VT_LevelPlay();

    std::span<const AdType> SupportedAdTypes() const override;
    bool IsAdAvailable(AdType adType) const override;
    void HideAd(AdType adType, AdInteractionCallback callbacks) override;
    void DestroyAd(AdType adType, AdInteractionCallback callbacks) override;

private:
    void StartSdk(int priority, CompletionCallback onComplete) override;
    void Load(AdType adType, AdLoadCallback callbacks) override;
    void Show(AdType adType, platform::SdkAd& ad, const AdInteractionCallback& callbacks) override;
    std::string GetAdUnitId(AdType adType) const override;
    bool RefusesEmptyUnitId() const override { return true; }

    void AwaitStart(int priority, CompletionCallback onComplete);
    void ShowView(AdType adType, platform::SdkAd& ad, const AdInteractionCallback& callbacks);

    // Empty and filled with blank ids are different states: VTSettings hands out no LevelPlayIDs
    // at all for a platform that has none.
    std::optional<LevelPlayIDs> levelPlayIDs;
};

}  // namespace TamselGames::Vantorra
