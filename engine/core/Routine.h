#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

// A timed sequence, written as a coroutine. It does nothing until a component starts it (StartRoutine, StartTask) or
// another routine awaits it. Take its arguments by value, and never make one of a capturing lambda: the lambda is
// gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct Wait {
        enum class Kind { GameTime, RealTime, NextFrame, EndOfFrame, Condition };

        Kind kind = Kind::NextFrame;
        double seconds = 0;
        bool (*holds)(void*) = nullptr;
        void* condition = nullptr;
    };

    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Coroutine finished) const noexcept;
        };

        Routine get_return_object() { return Routine(innermost = Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() const { throw; }

        Coroutine caller;
        promise_type* outermost = this;
        // Kept up in the outermost routine only.
        Coroutine innermost;
        Wait wait;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    // Awaiting a routine runs it to its end as a part of the awaiting one.
    bool await_ready() const { return false; }
    Coroutine await_suspend(Coroutine caller) const;
    void await_resume() const {}

private:
    friend class Scheduler;
    explicit Routine(Coroutine started) : coroutine(started) {}

    Coroutine coroutine;
};

// A wait on a clock or a frame. Apart from EndOfFrame, none ends in the frame in which it began.
struct Delay : std::suspend_always {
    void await_suspend(Routine::Coroutine waiting) const { waiting.promise().outermost->wait = wait; }

    Routine::Wait wait;
};

inline Delay Seconds(double seconds) { return {{}, {Routine::Wait::Kind::GameTime, seconds}}; }
inline Delay RealSeconds(double seconds) { return {{}, {Routine::Wait::Kind::RealTime, seconds}}; }
inline Delay NextFrame() { return {{}, {Routine::Wait::Kind::NextFrame}}; }
// After the frame has been drawn, in the order in which the routines began to wait.
inline Delay EndOfFrame() { return {{}, {Routine::Wait::Kind::EndOfFrame}}; }

// Waits for a condition, which is tested at once and then once a frame.
template <class Condition>
class Until {
public:
    explicit Until(Condition test) : condition(std::move(test)) {}

    bool await_ready() { return Holds(&condition); }
    void await_suspend(Routine::Coroutine waiting) {
        waiting.promise().outermost->wait = {Routine::Wait::Kind::Condition, 0, &Holds, &condition};
    }
    void await_resume() const {}

private:
    static bool Holds(void* test) { return static_cast<bool>((*static_cast<Condition*>(test))()); }

    Condition condition;
};

// A handle to a started routine, task or delayed call. Dropping it stops nothing, and an ended one is harmless.
class Job {
public:
    bool IsRunning() const;
    // Killing the routine that is running takes effect at its next wait.
    void Kill() const;

private:
    friend class Scheduler;
    std::uint64_t id = 0;
};

// Starts a task that belongs to no component and so outlives every scene.
Job StartDetachedTask(Routine task);
