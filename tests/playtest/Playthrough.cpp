#include "tests/playtest/Playthrough.h"

#include <stdexcept>

#include "engine/core/SceneManager.h"
#include "engine/io/Files.h"
#include "engine/ui/ChildPlacer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"
#include "kit/GameManager.h"
#include "scenes/Catalogue.h"

Playthrough::Playthrough(HeadlessHost::Options hostOptions) : HeadlessRun(std::move(hostOptions)) {}

void Playthrough::Launch(std::string_view scene) {
    if (std::exchange(launched, true)) Relaunch();
    scenes::RegisterAll();
    SceneManager::Load(scene);
    Step();
}

void Playthrough::BeginShift(GameMode mode) {
    Launch("GamePlay");
    GameManager::Instance().CurrentGameMode = mode;
    Step(3);
}

void Playthrough::BeginOnboarding() {
    if (Files::Write(Files::InDataFolder("SavedGame.json"), R"({"isOnBoarded":false})")) {
        throw std::runtime_error("Could not write the legacy save file.");
    }
    BeginShift();
}

void Playthrough::BeginShiftWithAds(std::string_view modeCaption) {
    Launch();
    player.ReachMainMenu();
    player.ClaimDailyReward();
    player.Tap("Play");
    player.StartShift(modeCaption);
}

void Playthrough::Await(std::string_view what, const std::function<bool()>& condition, double withinRealSeconds) {
    if (!Eventually(condition, withinRealSeconds))
        throw std::runtime_error(fmt::format("Waited in vain for {}.", what));
}

void Playthrough::AwaitShown(std::string_view name) {
    Await(fmt::format("\"{}\" to show", name), [&] { return IsShown(name); });
}

void Playthrough::AwaitScene(std::string_view scene) {
    Await(fmt::format("the scene {}", scene), [&] { return SceneManager::ActiveName() == scene; });
    RunFor(0.5);
}

Ref<Object> Shown(std::string_view name) {
    return FindObject([&](const Object& object) {
        const auto face = object.name == name ? object.Get<Graphic>() : nullptr;
        return object.name == name && Ui::IsShown(object) && (!face || face->IsEnabled());
    });
}

std::optional<Vec2> Reachable(const Object& control) {
    if (!Ui::IsShown(control)) return std::nullopt;
    const Vec2 middle = PlacementOf(control).ScreenRect().Center();
    const Ref<Object> topmost = Ui::Raycast(middle);
    return topmost && topmost->IsInside(control) ? std::optional(middle) : std::nullopt;
}

std::optional<Vec2> Reachable(std::string_view name) {
    const Ref<Object> found =
        FindObject([&](const Object& object) { return object.name == name && Reachable(object); });
    return found ? Reachable(*found) : std::nullopt;
}

bool ScreenSays(std::string_view text) {
    return static_cast<bool>(FindObject([&](const Object& object) {
        const auto label = object.Get<Label>();
        return label && label->Text().find(text) != std::string::npos && Ui::IsShown(object);
    }));
}
