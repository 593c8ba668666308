#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/PerRun.h"

namespace {

constexpr double kLongestFrameSeconds = .25;

struct Clock {
    double now = 0, realNow = 0;
    float delta = 0, realDelta = 0;
    float scale = 1;
    std::uint64_t frames = 0;
};

}  // namespace

float Time::Delta() { return PerRun<Clock>().delta; }
double Time::Now() { return PerRun<Clock>().now; }
float Time::RealDelta() { return PerRun<Clock>().realDelta; }
double Time::RealNow() { return PerRun<Clock>().realNow; }
float Time::Scale() { return PerRun<Clock>().scale; }
void Time::SetScale(float scale) { PerRun<Clock>().scale = scale > 0 ? scale : 0; }
std::uint64_t Time::FrameCount() { return PerRun<Clock>().frames; }

void Time::Advance(double realSeconds, bool suspended) {
    Clock& clock = PerRun<Clock>();
    const double seconds = suspended ? 0 : std::min(realSeconds, kLongestFrameSeconds) * clock.scale;
    clock.delta = static_cast<float>(seconds);
    clock.now += seconds;
    clock.realDelta = static_cast<float>(realSeconds);
    clock.realNow += realSeconds;
    ++clock.frames;
}
