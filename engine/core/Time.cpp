/*
 * Keeps two clocks for each run, one of real time and one of scaled game time, and steps both once
 * per frame in Advance. The scale is read at that moment, so a change made during a frame shows in
 * the next step. Holds lie in a list beside the scale last set, and a TimeHold knows its entry
 * only by id.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/PerRun.h"

namespace {

constexpr double kLongestFrameSeconds = .25;

struct Hold {
    std::uint64_t id;
    float scale;
};

struct Clock {
    double now = 0, realNow = 0;
    float delta = 0, realDelta = 0;
    float scale = 1;
    std::vector<Hold> holds;
    std::uint64_t frames = 0;
};

// Ids are never reused, not even by a later run, so a hold taken in an earlier run can only miss.
std::uint64_t lastHoldId = 0;

// A NaN fails the comparison too, and becomes 0.
float NotBelowZero(float scale) { return scale > 0 ? scale : 0; }

}  // namespace

float Time::Delta() { return PerRun<Clock>().delta; }
double Time::Now() { return PerRun<Clock>().now; }
float Time::RealDelta() { return PerRun<Clock>().realDelta; }
double Time::RealNow() { return PerRun<Clock>().realNow; }

float Time::Scale() {
    const Clock& clock = PerRun<Clock>();
    if (clock.holds.empty()) return clock.scale;
    return std::ranges::min(clock.holds, {}, &Hold::scale).scale;
}

void Time::SetScale(float scale) { PerRun<Clock>().scale = NotBelowZero(scale); }
bool Time::IsHeld() { return !PerRun<Clock>().holds.empty(); }
std::uint64_t Time::FrameCount() { return PerRun<Clock>().frames; }

void Time::Advance(double realSeconds, bool suspended) {
    Clock& clock = PerRun<Clock>();
    // The cap comes before the scale: 2 real seconds at scale 0.5 give 0.125 of game time, while
    // the real clock moves by the full 2.
    const double seconds = suspended ? 0 : std::min(realSeconds, kLongestFrameSeconds) * Scale();
    clock.delta = static_cast<float>(seconds);
    clock.now += seconds;
    clock.realDelta = static_cast<float>(realSeconds);
    clock.realNow += realSeconds;
    ++clock.frames;
}

void TimeHold::Hold(float scale) {
    std::vector<::Hold>& holds = PerRun<Clock>().holds;
    // Ids start at 1, so a holder with id 0 finds nothing and takes a new entry.
    const auto mine = std::ranges::find(holds, id, &::Hold::id);
    if (mine != holds.end()) {
        mine->scale = NotBelowZero(scale);
        return;
    }
    id = ++lastHoldId;
    holds.push_back({id, NotBelowZero(scale)});
}

void TimeHold::Release() {
    const std::uint64_t mine = std::exchange(id, 0);
    if (mine) std::erase_if(PerRun<Clock>().holds, [mine](const ::Hold& hold) { return hold.id == mine; });
}
