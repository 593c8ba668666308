#pragma once

#include "engine/core/PerRun.h"
#include "mediation/Vantorra.h"
#include "mediation/VantorraEvents.h"
#include "mediation/services/VTSettings.h"
#include "platform/ads/AdMobStandIn.h"
#include "platform/ads/LevelPlayStandIn.h"
#include "tests/support/PointingTest.h"

namespace TamselGames::Vantorra {

using platform::AdFormat;

// A run with the real facade and adapters over the stand-ins, and a project that enables every placement.
class MediationTest : public PointingTest {
protected:
    struct Heard {
        AdType adType;
        AdEventType eventType;
        std::string message;
        double at;
    };

    MediationTest() { Prepare(); }

    // Ends the run, and makes ready another on the same data folder.
    void Restart();

    // Hands the project to the facade, as the kit does after its fetch.
    void Initialize();
    // Also closes the app-open ad and waits for every network's first ads.
    void StartEverything();
    void LoadAnotherScene();
    void LeaveAndReturn();

    static Vantorra& Ads() { return Vantorra::Instance(); }
    static platform::NetworkScript& AdMob() { return PerRun<platform::AdMobStandIn>().script; }
    static platform::NetworkScript& LevelPlay() { return PerRun<platform::LevelPlayStandIn>().script; }
    Shared::AdPlacement& Placement(PlacementNames name);
    Shared::ConfigData& Tuning() { return *project.AdConfigs->front().ConfigData; }

    static bool IsOnScreen(AdFormat format);
    bool Appears(AdFormat format, double withinRealSeconds = 5);
    void CloseAd();

    std::vector<Heard> HeardOf(AdType adType, AdEventType eventType) const;
    // The outcomes of one format since `heard` was last cleared.
    std::vector<AdEventType> OutcomesOf(AdType adType) const;
    // The journal's lines for one service, as "event" or "event {parameters}".
    std::vector<std::string> Journal(std::string_view service) const;

    Shared::Project project;
    std::vector<Heard> heard;
    // Each attempt to start a network, as "ADMOB started" or "ADMOB failed".
    std::vector<std::string> starts;

private:
    void Prepare();
};

}  // namespace TamselGames::Vantorra
