/*
 * Builds the run that the mediation tests share and turns what happens in it into lists they can
 * compare. Prepare makes a fresh project and subscribes to the facade's events, Initialize hands
 * the project over, and the helpers then act on the screen or read `heard`, `starts` and the
 * journal file. Changes to the project belong between Prepare and Initialize.
 */
#include "tests/mediation/MediationTest.h"

#include <fstream>

#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "platform/analytics/EventJournal.h"

using namespace TamselGames::Shared;
using namespace TamselGames::Vantorra;

namespace {

Project EveryPlacementEnabled() {
    Project project{ProjectConfig{.IsTestAdsEnabled = true, .IsShowAdsEnabled = true}, std::vector<AdPlacement>()};
    // Counts from zero up to ChapterSelection, so a placement numbered after it would get no entry
    // and Placement could not find it.
    for (int value = 0; value <= static_cast<int>(PlacementNames::ChapterSelection); ++value) {
        project.AdPlacements->push_back({true, std::string(NameOf(PlacementNames(value))), int(Networks::AUTO)});
    }
    project.AdConfigs = {{"Google", ConfigData{.NetworkPriority = "[0, 1, 2]", .BannerPosition = 2}, AdIds()}};
    return project;
}

}  // namespace

void MediationTest::Prepare() {
    project = EveryPlacementEnabled();
    heard.clear();
    starts.clear();
    SceneManager::Register({"Another", [] {}});
    // The child's name is what tests look for to tell whether the loader is up.
    Resources::RegisterTemplate(Vantorra::LoaderPath(Orientation::Landscape),
                                [](Object& root) { root.AddChild("Cover"); });
    VantorraEvents::OnAdEvent.Subscribe([this](AdType adType, AdEventType eventType, const std::string& message) {
        heard.push_back({adType, eventType, message, Time::RealNow()});
    });
    VantorraEvents::OnNetworkInitializeEvent.Subscribe([this](bool success, Networks network, const std::string&) {
        starts.push_back(fmt::format("{} {}", NameOf(network), success ? "started" : "failed"));
    });
}

void MediationTest::Restart() {
    // A relaunch drops all subscribers, so Prepare has to come second or its own would be lost.
    Relaunch();
    Prepare();
}

void MediationTest::Initialize() {
    VTSettings::SetProjectData(project);
    Ads().Initialize(project.ProjectConfig, project.AdConfigs, project.CampaignsData);
}

void MediationTest::StartEverything() {
    Initialize();
    // The app-open ad comes by itself after the start. If it does not, the assertion leaves only
    // this function and the calling test runs on.
    ASSERT_TRUE(Appears(AdFormat::AppOpen));
    CloseAd();
    RunFor(4);
    // Cleared last, so that a test hears nothing of the start.
    heard.clear();
}

void MediationTest::LoadAnotherScene() {
    SceneManager::Load("Another");
    Step();
}

void MediationTest::LeaveAndReturn() {
    for (const bool away : {true, false}) {
        // Each state lasts one step, so that the run notices both the leaving and the return.
        host->inBackground = away;
        Step();
    }
}

AdPlacement& MediationTest::Placement(PlacementNames name) {
    // The name must be in the list, since the result is dereferenced unchecked. A placement that a
    // test has renamed can no longer be found by its old name.
    return *std::ranges::find(*project.AdPlacements, NameOf(name), &AdPlacement::PlacementName);
}

bool MediationTest::IsOnScreen(AdFormat format) { return bool(FindNamed(fmt::format("TestAd {}", NameOf(format)))); }

bool MediationTest::Appears(AdFormat format, double withinRealSeconds) {
    return Eventually([format] { return IsOnScreen(format); }, withinRealSeconds);
}

void MediationTest::CloseAd() {
    // An ad with a close button must be on screen, or this dereferences nothing.
    Tap(*FindNamed("CloseAd"));
    Step();
}

std::vector<MediationTest::Heard> MediationTest::HeardOf(AdType adType, AdEventType eventType) const {
    std::vector<Heard> found = heard;
    std::erase_if(found, [&](const Heard& one) { return one.adType != adType || one.eventType != eventType; });
    return found;
}

std::vector<AdEventType> MediationTest::OutcomesOf(AdType adType) const {
    std::vector<AdEventType> outcomes;
    for (const Heard& one : heard) {
        if (one.adType == adType) outcomes.push_back(one.eventType);
    }
    return outcomes;
}

std::vector<std::string> MediationTest::Journal(std::string_view service) const {
    std::vector<std::string> events;
    // Read afresh at each call, so the result also holds what was written since the last one, in
    // the order of the file.
    std::ifstream file(dataFolder.Path() / platform::EventJournal::kFileName);
    for (std::string text; std::getline(file, text);) {
        const Json::Value line = Json::Read<Json::Value>(text).value();
        if (line.Find("service")->text != service) continue;
        const Json::Value& parameters = *line.Find("parameters");
        events.push_back(line.Find("event")->text + (parameters.children.empty() ? "" : " " + Json::Write(parameters)));
    }
    return events;
}
