/*
 * Takes the player from the launch through the prompts and menus into a shift.
 */
#include "engine/core/SceneManager.h"
#include "tests/playtest/Playthrough.h"

void Player::ReachMainMenu() {
    const auto interruption = []() -> std::string_view {
        if (IsShown("ConsentForm")) return "Accept";
        if (IsShown("Allow")) return "Allow";
        return IsShown("CloseAd") ? "CloseAd" : "";
    };
    const auto hasArrived = [] { return SceneManager::ActiveName() == "MainMenu"; };
    // Arriving isn't enough: a prompt may stand over the menu. The half second at the end of each
    // round lets a further one come up before this looks again.
    while (!hasArrived() || !interruption().empty()) {
        game.Await("the main menu", [&] { return hasArrived() || !interruption().empty(); });
        if (!interruption().empty()) Tap(interruption());
        game.RunFor(0.5);
    }
}

void Player::ClaimDailyReward() {
    Tap("Claim");
    Tap("Close");
}

void Player::StartShift(std::string_view mode) {
    Tap(mode);
    Tap("Start");
    game.AwaitScene("GamePlay");
}
