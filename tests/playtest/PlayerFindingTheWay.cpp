#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "tests/playtest/Playthrough.h"

namespace {

constexpr int kMostLooks = 240, kMostAttempts = 12;
constexpr double kSecondsBetweenLooks = 0.5;

struct WayOn {
    std::string_view control;
    // Empty: in any scene.
    std::string_view scene;
};

// The first of these that can be tapped brings the player nearer to the desk.
constexpr WayOn kWaysOn[] = {
    {"CloseAd"},
    {"Accept"},
    {"Allow"},
    {"Ok"},
    {"Not now"},
    {"Cancel"},
    {"Close"},
    {"Claim"},
    {"Resume", "GamePlay"},
    {"Try again", "GamePlay"},
    {"Leave"},
    {"Start the shift"},
    {"Start"},
    {"Previous"},
    {"Next"},
    {"Got it"},
    {"Play", "MainMenu"},
    {"Back", "GamePlay"},
    {"Back", "LevelSelection"},
    {"Main menu"},
};

std::optional<Vec2> FindWayOn() {
    for (const auto& [control, scene] : kWaysOn) {
        if (!scene.empty() && scene != SceneManager::ActiveName()) continue;
        const auto canBeTapped = [name = control](const Object& object) {
            const auto button = object.name == name ? object.Get<Button>() : nullptr;
            return button && button->IsInteractable() && Reachable(object);
        };
        if (const Ref<Object> found = FindObject(canBeTapped)) return Reachable(*found);
    }
    // The kit's own modes are left through their pause screen.
    return SceneManager::ActiveName() == "GamePlay" ? std::nullopt : Reachable("Pause");
}

// A dialog whose button has yet to come up stands before the view.
bool IsAtDesk() {
    return SceneManager::ActiveName() == "GamePlay" && !Application::IsSuspended() && Reachable("Pause") &&
           CanLookRound() && !FindWayOn();
}

}  // namespace

void Player::GoToDesk() {
    for (int looks = 0; !IsAtDesk(); ++looks) {
        if (looks == kMostLooks) {
            throw std::runtime_error(fmt::format("No way leads from {} to the desk.", SceneManager::ActiveName()));
        }
        if (const auto point = FindWayOn()) Tap(*point);
        game.RunFor(kSecondsBetweenLooks);
    }
}

void Player::Undeterred(const std::function<void()>& deed) {
    for (int attempt = 1;; ++attempt) {
        GoToDesk();
        try {
            return deed();
        } catch (const std::runtime_error&) {
            if (IsAtDesk() || attempt == kMostAttempts) throw;
        }
    }
}
