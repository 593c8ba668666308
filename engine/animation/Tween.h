#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Object.h"

enum class Ease { Linear, In, Out, InOut, OutBack };
enum class LoopStyle { Restart, BackAndForth };

// How far along a movement is when `fraction` of its time has passed.
float Eased(Ease ease, float fraction);

// A handle to a value that changes over time. A tween starts from the value that it finds, runs on game time and eases
// out unless told otherwise. It survives deactivation and ends with its target. An ended handle is harmless.
class Tween {
public:
    static constexpr int kForever = -1;

    // `apply` may capture the owner by pointer. With no more than a pointer and an int in it, nothing is allocated.
    static Tween Value(const Component& owner, float from, float to, float seconds, std::function<void(float)> apply);
    static Tween LocalMove(Object& target, Vec3 to, float seconds);
    static Tween Scale(Object& target, Vec3 to, float seconds);
    // Both take the shortest way.
    static Tween Rotate(Object& target, Vec3 eulerDegrees, float seconds);
    static Tween LocalRotate(Object& target, Vec3 eulerDegrees, float seconds);

    Tween SetEase(Ease ease) const;
    Tween InRealTime() const;
    // Each way of a back-and-forth counts as one.
    Tween SetLoops(int count, LoopStyle style = LoopStyle::Restart) const;
    // Skipped when the listener has been destroyed, so `call` may capture it.
    Tween OnComplete(const Entity& listener, std::function<void()> call) const;

    bool IsRunning() const;
    void SetPaused(bool paused) const;
    // Both end the tween without its completion. Rewind also puts the starting value back.
    void Kill() const;
    void Rewind() const;

    // Called by the runtime.
    static void AdvanceAll();

private:
    friend class Tweens;
    std::uint64_t id = 0;
};
