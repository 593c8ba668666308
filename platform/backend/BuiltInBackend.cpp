/*
 * Answers HTTP requests for the backend's hosts inside the process. Install routes each host to
 * Answer, which first applies the simulated stall and health and then picks a reply by path:
 * project JSON from the resources, the current time, or a video. An empty optional means that no
 * answer is ready yet, which serves both for stalls and for videos still being painted.
 */
#include "platform/backend/BuiltInBackend.h"

#include <algorithm>
#include <cmath>

#include <date/date.h>

#include <charconv>

#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/io/Url.h"
#include "platform/Endpoints.h"
#include "platform/backend/Storyboards.h"

namespace platform {
namespace {

constexpr std::string_view kVideoHost = "https://videos.tamselgames.example";

constexpr std::pair<std::string_view, const Storyboard*> kVideos[] = {
    {"/comet-courier.mp4", &kCometCourier},
    {"/pancake-peak.mp4", &kPancakePeak},
};

Http::Response Ok(std::string body) { return {.status = 200, .body = std::move(body)}; }

Http::Response NotFound() { return {.status = 404, .body = R"({"detail": "Not found"})"}; }

Http::Response Project(const std::string& query) {
    int id = 0;
    // The added "&" lets the first field match like any other. It also shifts positions by one, so
    // `field` is where "pid" starts in `query` itself, and std::size("pid") is 4 with its
    // terminator, the length of "pid=". In "a=1&pid=1000", field is 4 and the number starts at 8.
    // Without a readable number the id stays 0.
    if (const std::size_t field = ("&" + query).find("&pid="); field != std::string::npos) {
        std::from_chars(query.data() + field + std::size("pid"), query.data() + query.size(), id);
    }
    const std::optional<std::string> project = Resources::LoadJsonText(fmt::format("Backend/Projects/{}", id));
    return project ? Ok(*project) : NotFound();
}

// Both sources tell Amsterdam's time, so that a time stored from one can be compared with the other's.
std::string TimeInAmsterdam(const char* format) {
    using namespace std::chrono_literals;
    const date::sys_seconds now{std::chrono::seconds(Host::Current().UnixMilliseconds() / 1000)};
    const date::year thisYear = date::year_month_day(date::floor<date::days>(now)).year();
    // Both changes fall at 01:00 UTC on the last Sunday of the month. In March, 00:59:59 UTC gives
    // 01:59:59 here and the next second gives 03:00:00.
    const auto clocksChange = [&](date::month in) {
        return date::sys_days(thisYear / in / date::Sunday[date::last]) + 1h;
    };
    const bool isSummer = now >= clocksChange(date::March) && now < clocksChange(date::October);
    return date::format(format, now + (isSummer ? 2h : 1h));
}

}  // namespace

void BuiltInBackend::Install() {
    for (const std::string_view origin : {kProjectHost, kTimeHost, kPublicTimeHost, kVideoHost}) {
        // Current() is looked up at each request, so the handler holds no reference to one run's
        // backend.
        Http::AnswerInProcess(std::string(origin),
                              [](const Http::Request& request) { return Current().Answer(*Url::Parse(request.url)); });
    }
}

BuiltInBackend& BuiltInBackend::Current() { return PerRun<BuiltInBackend>(); }

// A later call replaces the earlier stall, and 0 ends it.
void BuiltInBackend::StallFor(double seconds) { stalledUntil = Time::RealNow() + seconds; }

std::optional<Http::Response> BuiltInBackend::Answer(const Url& url) {
    // Comes before the health checks, so even a failure is held back while stalled.
    if (Time::RealNow() < stalledUntil) return std::nullopt;
    if (health == Health::Down || !Host::Current().IsOnline())
        return Http::Response{.error = "Couldn't connect to server"};
    if (health == Health::ServerError) return Http::Response{.status = 500};
    // Status 200 with a body that is not JSON, so a caller that checks just the status gets as far
    // as parsing it.
    if (health == Health::Rubbish) return Ok("<html>Welcome to the lobby's wireless network</html>");

    if (url.path == "/lmf/project") return Project(url.query);
    if (url.path == "/utilities/getServerTime.php") return Ok(TimeInAmsterdam("%F %T"));
    if (url.path == "/api/Time/current/zone") {
        return Ok(fmt::format(R"({{"dateTime": "{}", "timeZone": "Europe/Amsterdam"}})", TimeInAmsterdam("%FT%T")));
    }
    return Video(url.path);
}

// Made a picture a frame while the request waits, so that it takes as long as a real download and stalls nothing.
std::optional<Http::Response> BuiltInBackend::Video(const std::string& path) {
    for (const auto& [name, storyboard] : kVideos) {
        if (name != path) continue;
        // Finds the trailer begun by an earlier call, or starts one, so progress carries over from
        // frame to frame. Requests for the same path share it.
        Trailer& trailer = trailersInTheMaking.try_emplace(path, *storyboard).first->second;
        // A slow frame makes more pictures, so that the download takes about as long at any frame rate.
        const int pictures = std::clamp<int>(std::lround(60 * Time::RealDelta()), 1, 12);
        std::optional<std::string> file;
        for (int made = 0; made < pictures && !file; ++made) file = trailer.Advance();
        if (!file) return std::nullopt;
        // Ends the life of `trailer`, which refers into the map. The next request for this path
        // paints the video anew.
        trailersInTheMaking.erase(path);
        return Ok(std::move(*file));
    }
    return NotFound();
}

}  // namespace platform
