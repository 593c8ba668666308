#include "game/ads/PanelAds.h"

#include "mediation/Vantorra.h"

using namespace TamselGames::Shared;
using namespace TamselGames::Vantorra;

void BannerHandler::OnEnable() { Vantorra::Instance().HideAd(AdType::Banner); }

void BannerHandler::OnDisable() { Vantorra::Instance().ShowAd(AdType::Banner, PlacementNames::Banner); }

void MrecHandler::OnEnable() { Vantorra::Instance().ShowAd(AdType::MediumRectangle, PlacementNames::MediumRectangle); }

void MrecHandler::OnDisable() { Vantorra::Instance().HideAd(AdType::MediumRectangle); }

void SpotlightHandler::OnEnable() { Vantorra::Instance().HideSpotlightAd(); }

void SpotlightHandler::OnDisable() { Vantorra::Instance().ShowSpotlightAd(); }
