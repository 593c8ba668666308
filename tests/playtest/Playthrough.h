#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/HeadlessRun.h"
#include "kit/Generic.h"
#include "tests/playtest/Player.h"

// The real game, headless, with a player before it. What does not go as asked throws std::runtime_error.
class Playthrough : public HeadlessRun {
public:
    explicit Playthrough(HeadlessHost::Options hostOptions = {});

    // Starts in that scene, as the launch option does. A second call ends the run first and keeps its data folder.
    void Launch(std::string_view scene = "SplashScreen");
    // Launches straight into the gameplay scene.
    void BeginShift(GameMode mode = GameMode::ClassicMode);
    // The same, for a player whose save file says that the onboarding is due.
    void BeginOnboarding();
    // Reaches the shift as a player does, through the splash and the menus, so that the mediation is running.
    void BeginShiftWithAds(std::string_view modeCaption = "Classic");

    // Like Eventually, but it insists. `what` completes "Waited in vain for".
    void Await(std::string_view what, const std::function<bool()>& condition, double withinRealSeconds = 60);
    void AwaitShown(std::string_view name);
    // Until the scene is active and has faded in.
    void AwaitScene(std::string_view scene);

    Player player{*this};

private:
    bool launched = false;
};

// The interface object of that name which can be seen, if there is one.
Ref<Object> Shown(std::string_view name);
inline bool IsShown(std::string_view name) { return static_cast<bool>(Shown(name)); }
// The middle of the control, if it shows and a finger would reach it there.
std::optional<Vec2> Reachable(const Object& control);
std::optional<Vec2> Reachable(std::string_view name);
// Each control under the object that shows, and that a press at its middle does not reach, with what the press lands on
// instead; and each that an ad view of the system layer overlaps. The controls are all that take pointers, found from
// the scene.
std::vector<std::string> ControlsOutOfReach(const Object& screen);
// Whether a guest has arrived at the desk and the controls are lit.
bool IsGuestWaiting();
// Whether a drag from the middle of the screen would turn the view, with nothing standing before it.
bool CanLookRound();
// Whether a label that can be seen contains the text.
bool ScreenSays(std::string_view text);
