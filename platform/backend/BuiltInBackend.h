#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/io/Http.h"
#include "platform/backend/Trailer.h"

struct Url;

namespace platform {

// The maker's servers, answering in-process at their default addresses: the projects in resources/Backend/Projects,
// the time from the host's clock, and the campaigns' videos.
class BuiltInBackend {
public:
    enum class Health { Up, Down, ServerError, Rubbish };

    static constexpr int kDemoProjectId = 1000;

    // Addresses that Endpoints has been pointed at instead go over the network as usual.
    static void Install();
    static BuiltInBackend& Current();

    Health health = Health::Up;
    // Holds back every answer for so many real seconds from now. Infinity is a server that never answers.
    void StallFor(double seconds);

private:
    std::optional<Http::Response> Answer(const Url& url);
    std::optional<Http::Response> Video(const std::string& path);

    double stalledUntil = 0;
    std::map<std::string, Trailer> trailersInTheMaking;
};

}  // namespace platform
