/*
 * Ties ad views to panels: enabling takes a claim or hides the spotlight, and disabling undoes it.
 */
#include "game/ads/PanelAds.h"

using namespace TamselGames::Vantorra;

void ViewHandler::OnEnable() {
    if (!claim) claim = Vantorra::Instance().ClaimView(adType, onScreen);
}

void ViewHandler::OnDisable() {
    if (!claim) return;
    // Emptied before the release, so one claim is never released twice.
    const Vantorra::ViewClaim held = *std::exchange(claim, std::nullopt);
    if (const Ref<Vantorra> ads = Vantorra::Existing()) ads->ReleaseView(held);
}

void SpotlightHandler::OnEnable() { Vantorra::Instance().HideSpotlightAd(); }

void SpotlightHandler::OnDisable() { Vantorra::Instance().ShowSpotlightAd(); }
