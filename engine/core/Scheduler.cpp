/*
 * Runs coroutines up to their waits and resumes them when those are over. Start runs a routine at
 * once to its first wait; ResumeDue later handles clocks, frames and conditions, and
 * ResumeEndOfFrame the queue of those waiting for the frame's end. An entry that ends is only
 * flagged, and leaves the list at the start of a later ResumeDue, so indexes stay good while
 * routines start or kill others.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Time.h"

namespace {

using WaitKind = Routine::Wait::Kind;

// Sixty frames of a sixtieth of a second must make a second, rounding or not.
constexpr double kRoundingSeconds = 1e-6;

bool MayRun(const Component* owner) { return owner ? Application::GetsFrames(*owner) : !Application::IsSuspended(); }

}  // namespace

Job Scheduler::Start(Routine routine, const Component* owner, Kind kind) {
    // Unique in the process, so that a handle from an earlier run names nothing.
    static std::uint64_t lastId = 0;
    Job job;
    job.id = ++lastId;
    // Ids only rise, so appending keeps the order that the binary search in Find needs.
    entries.push_back({job.id, std::move(routine), owner, kind});
    Resume(entries.size() - 1);
    return job;
}

bool Scheduler::IsRunning(Job job) { return Find(job.id) != nullptr; }

void Scheduler::Kill(Job job) {
    if (Entry* entry = Find(job.id)) End(*entry);
}

void Scheduler::KillAll(const Component* owner, Kind kind) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].owner == owner && entries[i].kind == kind) End(entries[i]);
    }
}

void Scheduler::ResumeDue() {
    // The one place where entries are removed, which shifts indexes: it must not be reached from
    // inside a routine.
    std::erase_if(entries, [](const Entry& entry) { return entry.ended; });
    for (std::size_t i = 0, count = entries.size(); i < count; ++i) {
        if (!entries[i].ended && MayRun(entries[i].owner) && IsDue(entries[i])) Resume(i);
    }
}

void Scheduler::ResumeEndOfFrame() {
    resuming.clear();
    // A routine that waits for the end of the frame again while this runs joins the fresh list,
    // and so is resumed by the next call.
    std::swap(resuming, waitingForEndOfFrame);
    for (const std::uint64_t id : resuming) {
        const Entry* entry = Find(id);
        if (!entry) continue;
        if (MayRun(entry->owner)) {
            Resume(entry - entries.data());
        } else {
            waitingForEndOfFrame.push_back(id);
        }
    }
}

Scheduler::Entry* Scheduler::Find(std::uint64_t id) {
    const auto found = std::ranges::lower_bound(entries, id, {}, &Entry::id);
    return found != entries.end() && found->id == id && !found->ended ? &*found : nullptr;
}

bool Scheduler::IsDue(const Entry& entry) {
    if (entry.waitingSinceFrame == Time::FrameCount()) return false;
    const Routine::Wait& wait = entry.routine.coroutine.promise().wait;
    switch (wait.kind) {
        case WaitKind::GameTime: return Time::Now() >= entry.deadline;
        case WaitKind::RealTime: return Time::RealNow() >= entry.deadline;
        case WaitKind::NextFrame: return true;
        case WaitKind::Condition: return wait.holds(wait.condition);
        case WaitKind::EndOfFrame: break;
    }
    return false;
}

void Scheduler::Resume(std::size_t index) {
    // The handle is copied because the entry may move while the routine runs; the coroutine's own
    // frame stays put.
    const Routine::Coroutine coroutine = entries[index].routine.coroutine;
    entries[index].executing = true;
    coroutine.promise().innermost.resume();

    Entry& entry = entries[index];
    entry.executing = false;
    if (entry.ended || coroutine.done()) return End(entry);

    const Routine::Wait& wait = coroutine.promise().wait;
    entry.waitingSinceFrame = Time::FrameCount();
    // At 10 seconds, a wait of 0.5 gives 10.499999. Only the two clock waits read the deadline.
    entry.deadline =
        (wait.kind == WaitKind::GameTime ? Time::Now() : Time::RealNow()) + wait.seconds - kRoundingSeconds;
    if (wait.kind == WaitKind::EndOfFrame) waitingForEndOfFrame.push_back(entry.id);
}

void Scheduler::End(Entry& entry) {
    entry.ended = true;
    // A coroutine must not be destroyed while it runs; Resume calls End again once it has
    // suspended.
    if (entry.executing) return;
    // Out of the entry first: the destructors of the routine's locals may come back to the scheduler.
    const Routine ended = std::move(entry.routine);
}
