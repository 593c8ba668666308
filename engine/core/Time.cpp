#include "engine/core/Time.h"

#include <algorithm>
#include <optional>

#include "engine/core/PerRun.h"

namespace {

constexpr double kLongestFrameSeconds = .25;

struct Clock {
    double now = 0, realNow = 0;
    float delta = 0, realDelta = 0;
    float scale = 1;
    std::optional<float> held;
    std::uint64_t frames = 0;
};

}  // namespace

float Time::Delta() { return PerRun<Clock>().delta; }
double Time::Now() { return PerRun<Clock>().now; }
float Time::RealDelta() { return PerRun<Clock>().realDelta; }
double Time::RealNow() { return PerRun<Clock>().realNow; }
float Time::Scale() { return PerRun<Clock>().held.value_or(PerRun<Clock>().scale); }
void Time::SetScale(float scale) { PerRun<Clock>().scale = scale > 0 ? scale : 0; }
void Time::HoldScale(float scale) { PerRun<Clock>().held = scale > 0 ? scale : 0; }
void Time::ReleaseScale() { PerRun<Clock>().held.reset(); }
std::uint64_t Time::FrameCount() { return PerRun<Clock>().frames; }

void Time::Advance(double realSeconds, bool suspended) {
    Clock& clock = PerRun<Clock>();
    const double seconds = suspended ? 0 : std::min(realSeconds, kLongestFrameSeconds) * Scale();
    clock.delta = static_cast<float>(seconds);
    clock.now += seconds;
    clock.realDelta = static_cast<float>(realSeconds);
    clock.realNow += realSeconds;
    ++clock.frames;
}
