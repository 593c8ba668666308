/*
 * Runs an HTTP server on a thread of its own, records each GET request and answers it from the
 * script for its path. The mutex guards the scripts, the requests and isClosing, which the test
 * and the server's threads share. Replies that hang wait on closing, so the destructor must wake
 * them before it can stop the server and join its thread.
 */
#include "tests/support/LoopbackServer.h"

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

struct LoopbackServer::State {
    void Answer(const httplib::Request& request, httplib::Response& response);

    httplib::Server server;
    int port = 0;
    std::thread listener;

    std::mutex mutex;
    std::condition_variable closing;
    bool isClosing = false;
    std::map<std::string, std::vector<Reply>> scripts;
    std::vector<Request> requests;
};

void LoopbackServer::State::Answer(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    requests.push_back({request.path, request.target, {request.headers.begin(), request.headers.end()}});
    // A path without a script gets an empty one here, which leads to the 404.
    std::vector<Reply>& script = scripts[request.path];
    // A copy, since the entry may be erased next and the content providers below run after Answer
    // has returned.
    const Reply reply = script.empty() ? Reply::Status(404) : script.front();
    // The last reply stays: a script of A and B answers A, B, B and so on.
    if (script.size() > 1) script.erase(script.begin());

    response.status = reply.status;
    if (!reply.location.empty()) response.set_header("Location", reply.location);
    switch (reply.delivery) {
        case Reply::Delivery::Whole: return response.set_content(reply.body, "application/octet-stream");
        // Waiting releases the mutex, so other requests are still answered meanwhile.
        case Reply::Delivery::Stalled: return closing.wait(lock, [this] { return isClosing; });
        case Reply::Delivery::CutShort:
            // The promised length is 100 bytes more than will come; returning false then breaks
            // off the response.
            return response.set_content_provider(reply.body.size() + 100, "application/octet-stream",
                                                 [reply](std::size_t, std::size_t, httplib::DataSink& sink) {
                                                     sink.write(reply.body.data(), reply.body.size());
                                                     return false;
                                                 });
        case Reply::Delivery::Held:
            return response.set_content_provider(
                reply.body.size() + 100, "application/octet-stream",
                [this, reply](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                    // The first call sends the start. The next one has an offset past it and waits
                    // for the server's end, under a lock of its own because Answer's is gone by
                    // then.
                    if (offset == 0) return sink.write(reply.body.data(), reply.body.size());
                    std::unique_lock held(mutex);
                    closing.wait(held, [this] { return isClosing; });
                    return false;
                });
    }
}

LoopbackServer::LoopbackServer() : state(std::make_unique<State>()) {
    state->server.Get(".*", [this](const auto& request, auto& response) { state->Answer(request, response); });
    // An idle connection would hold up the server's end.
    state->server.set_keep_alive_max_count(1);
    state->server.set_keep_alive_timeout(1);
    state->port = state->server.bind_to_any_port("127.0.0.1");
    if (state->port < 0) throw std::runtime_error("No loopback port could be opened");
    state->listener = std::thread([this] { state->server.listen_after_bind(); });
    // A server that is not yet running ignores stop().
    while (!state->server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        const std::lock_guard lock(state->mutex);
        // Set under the mutex, so that a thread about to wait cannot miss the wake-up.
        state->isClosing = true;
    }
    state->closing.notify_all();
    state->server.stop();
    // The thread must be joined before State goes, as destroying a joinable thread ends the
    // program.
    state->listener.join();
}

std::string LoopbackServer::Address() const { return "http://127.0.0.1:" + std::to_string(state->port); }

void LoopbackServer::Script(const std::string& path, std::vector<Reply> replies) {
    const std::lock_guard lock(state->mutex);
    state->scripts[path] = std::move(replies);
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::lock_guard lock(state->mutex);
    return state->requests;
}
