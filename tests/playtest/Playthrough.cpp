/*
 * Runs the game for a test and answers what a player could see or touch in it. The launch methods
 * differ in where they start and what they prepare, but all go through Launch. The Await methods
 * wrap Eventually and throw when time runs out. The free functions search the scene's objects, and
 * Reachable, which casts at a control's middle, is the test that taps and the layout check share.
 */
#include "tests/playtest/Playthrough.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/SceneManager.h"
#include "engine/io/Files.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ChildPlacer.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Ui.h"
#include "kit/GameManager.h"
#include "platform/SystemUi.h"
#include "scenes/Catalogue.h"

namespace {

// From its root down.
std::string PathOf(const Object& object) {
    return object.Parent() ? fmt::format("{}/{}", PathOf(*object.Parent()), object.name) : object.name;
}

// Takes pointers and shows, its face too: a control whose face is off can be neither seen nor pressed.
bool IsShownControl(const Object& object) {
    // One enabled component that handles pointers is enough; disabled ones don't count.
    const bool takesPointers = std::ranges::any_of(object.Components(), [](const auto& component) {
        return component->IsEnabled() && dynamic_cast<const PointerHandler*>(component.get());
    });
    const Ref<Graphic> face = object.Get<Graphic>();
    return takesPointers && Ui::IsShown(object) && (!face || face->IsEnabled());
}

bool Overlap(const Rect& a, const Rect& b) {
    // Strict comparisons, so rectangles that merely touch don't overlap: 0 to 10 and 10 to 20 are
    // apart.
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

bool Covers(const Rect& outer, const Rect& inner) {
    // Equal edges count, so a rectangle covers itself.
    return glm::all(glm::lessThanEqual(outer.min, inner.min)) && glm::all(glm::greaterThanEqual(outer.max, inner.max));
}

// The banners, medium rectangles and other ads that stand in a view of their own over the game.
std::vector<Ref<Object>> ShownAdViews() {
    std::vector<Ref<Object>> views;
    for (const Canvas* canvas : Canvas::BottomToTop()) {
        const Object& screen = canvas->Owner();
        // Both are needed to tell an ad's canvas: the system layer, and the sort order of the ad
        // level. Its direct children are then the views.
        if (!screen.IsOnSystemLayer() || canvas->sortOrder != static_cast<int>(platform::SystemUi::Level::AdView))
            continue;
        for (Object* view : screen.Children()) {
            if (Ui::IsShown(*view)) views.emplace_back(*view);
        }
    }
    return views;
}

}  // namespace

Playthrough::Playthrough(HeadlessHost::Options hostOptions) : HeadlessRun(std::move(hostOptions)) {}

void Playthrough::Launch(std::string_view scene) {
    // The first call only sets the flag. From the second on, the run is ended before the scenes
    // are registered and loaded again.
    if (std::exchange(launched, true)) Relaunch();
    scenes::RegisterAll();
    SceneManager::Load(scene);
    Step();
}

void Playthrough::BeginShift(GameMode mode) {
    Launch("GamePlay");
    // Set after the launch and before the further steps, so that those frames run in the chosen
    // mode.
    GameManager::Instance().CurrentGameMode = mode;
    Step(3);
}

void Playthrough::BeginOnboarding() {
    // A true result means that the write failed. The file has to be in place before the launch for
    // the game to find it.
    if (Files::Write(Files::InDataFolder("SavedGame.json"), R"({"isOnBoarded":false})")) {
        throw std::runtime_error("Could not write the legacy save file.");
    }
    BeginShift();
}

void Playthrough::BeginShiftWithAds(std::string_view modeCaption) {
    // Starts at the splash, not in the gameplay scene, and each step below needs the screen that
    // the one before it leads to.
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
        // An object without a Graphic can still count as shown; one whose Graphic is disabled
        // can't.
        const auto face = object.name == name ? object.Get<Graphic>() : nullptr;
        return object.name == name && Ui::IsShown(object) && (!face || face->IsEnabled());
    });
}

std::optional<Vec2> Reachable(const Object& control) {
    if (!Ui::IsShown(control)) return std::nullopt;
    const Vec2 middle = PlacementOf(control).ScreenRect().Center();
    const Ref<Object> topmost = Ui::Raycast(middle);
    // A hit on something inside the control counts too, such as a label on a button. A panel lying
    // over the middle gives nullopt, even if the control's edges are free.
    return topmost && topmost->IsInside(control) ? std::optional(middle) : std::nullopt;
}

std::optional<Vec2> Reachable(std::string_view name) {
    // Several objects may share a name, and the search passes over those that can't be reached.
    // With two named "Close", one under a panel, it yields the other.
    const Ref<Object> found =
        FindObject([&](const Object& object) { return object.name == name && Reachable(object); });
    return found ? Reachable(*found) : std::nullopt;
}

std::vector<std::string> ControlsOutOfReach(const Object& screen) {
    const std::vector<Ref<Object>> ads = ShownAdViews();
    const Rect window = Canvas::Place().ScreenRect();
    std::vector<std::string> faults;
    // Used to walk the scene, not to find something: the callback returns false on every path, so
    // the search goes on to the end. One control can add several faults, one for its blocked
    // middle and one for each ad over it.
    FindObject([&](const Object& control) {
        if (!control.IsInside(screen) || !IsShownControl(control)) return false;
        const Rect rect = PlacementOf(control).ScreenRect();
        if (!Reachable(control)) {
            const Ref<Object> hit = Ui::Raycast(rect.Center());
            faults.push_back(fmt::format("A press on {} at ({:.0f}, {:.0f}) lands on {}.", PathOf(control),
                                         rect.Center().x, rect.Center().y, hit ? PathOf(*hit) : "nothing"));
        }
        // The surface that turns the view lies under everything, ads included.
        if (Covers(rect, window)) return false;
        for (const Ref<Object>& ad : ads) {
            if (Overlap(rect, PlacementOf(*ad).ScreenRect())) {
                faults.push_back(fmt::format("{} stands over {}.", PathOf(*ad), PathOf(control)));
            }
        }
        return false;
    });
    return faults;
}

bool ScreenSays(std::string_view text) {
    return static_cast<bool>(FindObject([&](const Object& object) {
        const auto label = object.Get<Label>();
        // Looks for a part of the text, with case counting. An empty text is found in every label,
        // so any visible one then makes this true.
        return label && label->Text().find(text) != std::string::npos && Ui::IsShown(object);
    }));
}
