#pragma once

#include "engine/core/Random.h"
#include "tests/playtest/Playthrough.h"

// A seeded player with no manners, in a world where nothing works for long: mashes every key, button and finger, puts
// the app away and brings it back, and has the services and the backend fail.
class Masher {
public:
    Masher(Playthrough& playthrough, std::uint64_t seed) : game(playthrough), rng(seed) {}

    // Launches anew, mostly at the splash and at times in any other scene or with the onboarding due.
    void Launch();
    // For so many real seconds, or until a button has ended the run. Then it lets go of everything.
    void Mash(double seconds);

private:
    // The moves.
    void PressAction();
    void PressAnyKey();
    void UseGamepad();
    void MoveAnyFinger();
    void TapAnyControl();
    void ChangeMind();
    void InteractWithAnything();
    void UseOnGuest();
    void Wait();
    void GoToBackground();
    void ChangeFrameRate();
    void UpsetTheWorld();
    void Draw();

    void LetGo();
    void AimRoughlyAt(const Object& target);
    Vec2 AnyPoint();
    Vec2 AnyControl();
    bool Chance(float probability) { return rng.Value() < probability; }

    Playthrough& game;
    Rng rng;
    bool avoidsPause = false;
};
