#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

// A real HTTP server on a free loopback port, with scripted replies. A path with no script gets a 404.
class LoopbackServer {
public:
    struct Reply {
        enum class Delivery { Whole, CutShort, Stalled, Held };

        static Reply Ok(std::string content) { return {.body = std::move(content)}; }
        static Reply Status(int code) { return {.status = code}; }
        static Reply RedirectTo(std::string address) { return {.status = 302, .location = std::move(address)}; }
        // Promises more than this, and hangs up.
        static Reply CutShort(std::string start) { return {.body = std::move(start), .delivery = Delivery::CutShort}; }
        // Never answers.
        static Reply Stalled() { return {.delivery = Delivery::Stalled}; }
        // Promises more than this, and sends the rest never, holding the connection open while the server runs.
        static Reply Held(std::string start) { return {.body = std::move(start), .delivery = Delivery::Held}; }

        int status = 200;
        std::string body;
        std::string location;
        Delivery delivery = Delivery::Whole;
    };

    struct Request {
        std::string path;
        std::string target;                          // The path and the query, as they were sent.
        std::map<std::string, std::string> headers;  // By their names as they were sent.
    };

    LoopbackServer();
    ~LoopbackServer();

    // Such as "http://127.0.0.1:40123".
    std::string Address() const;

    // Requests for the path get these replies in turn, and the last one from then on.
    void Script(const std::string& path, std::vector<Reply> replies);
    std::vector<Request> Requests() const;

private:
    struct State;
    std::unique_ptr<State> state;
};
