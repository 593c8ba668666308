#pragma once

#include <string_view>

#include "engine/core/Object.h"
#include "engine/input/InputEvent.h"

class NpcHotelViolationsHandler;
class Playthrough;

// Has only what a person has: sees the screen, drags to aim, presses keys and taps buttons. That finds the faults which
// calling methods hides: a collider in the way, a button under a panel, an event never wired.
class Player {
public:
    enum class Hands { Touch, KeyboardAndMouse };

    explicit Player(Playthrough& playthrough) : game(playthrough) {}

    Hands hands = Hands::Touch;
    // As near as a quick aim gets.
    static constexpr float kCloseEnoughDegrees = 0.6f;

    // Waits until the control of that name shows and nothing covers it.
    void Tap(std::string_view name);
    void Tap(Vec2 point) { Drag(point, point); }
    // With two fingers, which land together and lift together.
    void TapTogether(std::string_view first, std::string_view second);
    void Drag(Vec2 from, Vec2 to);
    void Press(Key key) { Hold(key, 0); }
    void Hold(Key key, double seconds);
    // Down and up within one frame, as a quick finger strikes a key.
    void Strike(Key key);
    // Puts the app away, as by minimising its window, and brings it back after so many real seconds.
    void LeaveTheApp(double seconds = 1);
    // Closes the full-screen ad that is showing, or about to.
    void CloseAd();

    // On the way to the desk, in PlayerInMenus.cpp.
    // From the launch: agrees to what the platform asks and closes the app-open ad, if they come.
    void ReachMainMenu();
    // Takes the reward on offer, and closes its panel.
    void ClaimDailyReward();
    // From the player selection, with the officer on show, to the gameplay scene. `mode` is the caption.
    void StartShift(std::string_view mode);

    // Finding the way, in PlayerFindingTheWay.cpp. From any screen, through whatever ads and dialogs stand before it.
    void GoToDesk();
    // Goes to the desk and does the deed, and does both again if an ad or a dialog has foiled it.
    void Undeterred(const std::function<void()>& deed);

    // At the desk, in PlayerAtDesk.cpp.
    void WalkTo(Vec3 point);
    // One drag towards the point, unless the aim is on it already, within so many degrees. Tells whether it was.
    bool CorrectAim(Vec3 point, float withinDegrees = kCloseEnoughDegrees);
    void AimAt(Vec3 point, float withinDegrees = kCloseEnoughDegrees);
    // At the middle of its collider.
    void AimAt(const Object& object);
    void AimAtGuest();
    // The three actions, each by its control or its key.
    void Interact() { Act("Interact", Key::F); }
    void Use() { Act("Use", Key::Q); }
    void Throw();
    void FocusOn(std::string_view name);
    void InteractWith(std::string_view name);

    // Until the next guest has arrived and the controls are lit.
    NpcHotelViolationsHandler& AwaitGuest();
    void Admit() { InteractWith("Admit"); }
    void Refuse() { InteractWith("Refuse"); }
    void CallGuard() { InteractWith("Guard"); }
    void OpenCloseUp();

    // Each clears one violation of the guest at the desk, and ends with empty hands.
    void TakeCarriedItem();
    void EmptyBag();
    void SpraySmell();
    void WipeNose();
    void Deflate();
    void Dress();
    // All of those that the guest needs.
    void ClearViolations();

private:
    void Act(std::string_view control, Key key);
    void UseOnGuest(std::string_view tool);

    Playthrough& game;
};
