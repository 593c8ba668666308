#include "platform/Script.h"

#include "engine/core/Application.h"
#include "engine/core/Random.h"

namespace platform {

void Script::Answer(std::function<void(bool)> report) {
    ++calls;
    // A script with no chance in it draws nothing, so the services leave the game's own draws as they are.
    const bool fails = failNext > 0 || failureRate >= 1 || (failureRate > 0 && Random().Value() < failureRate);
    const double seconds = latency + (jitter > 0 ? Random().Range(0.f, jitter) : 0);
    if (failNext > 0) --failNext;
    Application::Post([report = std::move(report), fails] { report(!fails); }, seconds);
}

}  // namespace platform
