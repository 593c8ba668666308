#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "mediation/Vantorra.h"

// Holds a claim on a view of the mediation while its object is shown. Several panels may hold claims on one view at
// once: the view follows all of them, so that one panel going leaves it as the others want it.
class ViewHandler : public Component {
protected:
    ViewHandler(TamselGames::Vantorra::AdType adType, bool onScreen) : adType(adType), onScreen(onScreen) {}

private:
    void OnEnable() override;
    void OnDisable() override;

    TamselGames::Vantorra::AdType adType;
    bool onScreen;
    std::optional<TamselGames::Vantorra::Vantorra::ViewClaim> claim;
};

// Keeps the banner away while its object is shown.
class BannerHandler final : public ViewHandler {
public:
    BannerHandler() : ViewHandler(TamselGames::Vantorra::AdType::Banner, false) {}
};

// Shows a medium rectangle while its object is shown.
class MrecHandler final : public ViewHandler {
public:
    MrecHandler() : ViewHandler(TamselGames::Vantorra::AdType::MediumRectangle, true) {}
};

// Keeps the spotlight video away while its object is shown.
class SpotlightHandler final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};
