/*
 * Links awaited routines into a chain, so that resuming the outermost one's innermost coroutine
 * continues where the whole chain stopped.
 */
#include "engine/core/Routine.h"

#include "engine/core/PerRun.h"
#include "engine/core/Scheduler.h"

Routine& Routine::operator=(Routine&& other) noexcept {
    std::swap(coroutine, other.coroutine);
    return *this;
}

Routine::~Routine() {
    if (coroutine) coroutine.destroy();
}

Routine::Coroutine Routine::await_suspend(Coroutine caller) const {
    promise_type& promise = coroutine.promise();
    promise.caller = caller;
    promise.outermost = caller.promise().outermost;
    // If A awaits B and B awaits C, A's innermost becomes C; when C ends, ReturnToCaller sets it
    // back to B.
    return promise.outermost->innermost = coroutine;
}

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Coroutine finished) const noexcept {
    const promise_type& promise = finished.promise();
    // Without a caller the chain has ended, and control goes back to whoever resumed it.
    if (!promise.caller) return std::noop_coroutine();
    return promise.outermost->innermost = promise.caller;
}

bool Job::IsRunning() const { return PerRun<Scheduler>().IsRunning(*this); }

void Job::Kill() const { PerRun<Scheduler>().Kill(*this); }

Job StartDetachedTask(Routine task) {
    return PerRun<Scheduler>().Start(std::move(task), nullptr, Scheduler::Kind::Task);
}
