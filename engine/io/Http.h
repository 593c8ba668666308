#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"

// GET requests over http and https that never block a frame:
//
//     const Http::Request request{.url = address};
//     const Http::Response response = co_await Http::Get(request);
//
// Name the request first: GCC 12 destroys a braced temporary inside a co_await expression twice.
namespace Http {

// Of a reply's body, unless a request names another.
inline constexpr std::size_t kLargestBody = 4 << 20;

struct Header {
    std::string name;
    std::string value;
};

struct Request {
    std::string url;
    // Dropped when a redirect leads to another scheme, host or port.
    std::vector<Header> headers;
    // For the whole exchange, in the run's real time.
    double timeoutSeconds = 30;
    // Of the body, whether it is kept in memory or written to the file.
    std::size_t maxBytes = kLargestBody;
    // When set, the body goes here instead. The file appears only when it is whole and the status is a success.
    std::filesystem::path file;
};

struct Response {
    bool Succeeded() const { return error.empty(); }

    int status = 0;  // 0 when no reply came.
    std::string body;
    // Set for a failed connection, a time-out, a body that is cut short or too large, and any status but 2xx.
    std::string error;
};

struct Exchange;

// A request under way. Dropping it, as happens when the routine that awaits it is stopped, cancels the request.
class [[nodiscard]] Transfer {
public:
    explicit Transfer(std::shared_ptr<Exchange> started) : exchange(std::move(started)) {}

    // Never in the frame in which the request was made.
    bool IsDone() const;
    const Response& Result() const;

    bool await_ready() const { return IsDone(); }
    void await_suspend(Routine::Coroutine waiting) const;
    Response await_resume() const { return Result(); }

private:
    std::shared_ptr<Exchange> exchange;
};

Transfer Get(const Request& request);

// Gives the status and the body. While it returns nothing it is asked again each frame.
using Backend = std::function<std::optional<Response>(const Request&)>;

// For the rest of the run, requests to the origin ("https://host.example") are answered by `backend`, with no socket.
void AnswerInProcess(std::string origin, Backend backend);

// Called by the runtime as a frame begins.
void Poll();
// Gives open connections up to this much wall time to stir. A manual clock would otherwise outrun any server.
void WaitForSockets(int milliseconds);

}  // namespace Http
