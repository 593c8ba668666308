#include "engine/io/Http.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/io/CurlRequest.h"
#include "engine/io/FileDraft.h"

namespace Http {

constexpr int kMaxRedirects = 8;

struct Exchange {
    Request request;
    double deadline = 0;
    int redirects = 0;
    std::optional<CurlRequest> socket;
    std::optional<FileDraft> download;
    std::optional<Response> result;
};

namespace {

struct Client {
    std::map<std::string, Backend> backends;
    std::vector<std::weak_ptr<Exchange>> exchanges;
    CurlRequest::Multi multi;  // Made for the first socket, which most runs never open.
};

Response Failure(std::string error) { return {.error = std::move(error)}; }

bool HasLineBreak(const Header& header) {
    return (header.name + header.value).find_first_of("\r\n") != std::string::npos;
}

// Moves what has come of a download's body to the disk, so that a large one never lies in memory.
void Spool(Exchange& exchange, std::string& body) {
    if (exchange.request.file.empty()) return;
    // Two downloads of one file may overlap: each has a draft of its own.
    if (!exchange.download) exchange.download.emplace(exchange.request.file);
    exchange.download->Append(body);
    body.clear();
}

// Redirects are followed here and not by libcurl, which would send our headers on to any host.
std::optional<Response> FollowRedirect(Exchange& exchange) {
    if (++exchange.redirects > kMaxRedirects) return Failure("Too many redirects");
    const Url from = *Url::Parse(exchange.request.url);
    exchange.request.url = exchange.socket->redirect;
    exchange.socket.reset();
    exchange.download.reset();
    if (Url::Parse(exchange.request.url).value_or(Url()).Origin() != from.Origin()) exchange.request.headers.clear();
    return std::nullopt;
}

// Takes the exchange one step further, and gives the answer once there is one.
std::optional<Response> Advance(Exchange& exchange, Client& client) {
    if (exchange.socket) {
        Spool(exchange, exchange.socket->response.body);
        if (!exchange.socket->finished) return std::nullopt;
        if (!exchange.socket->redirect.empty()) return FollowRedirect(exchange);
        return std::move(exchange.socket->response);
    }

    const std::optional<Url> url = Url::Parse(exchange.request.url);
    if (!url || !url->IsWeb()) return Failure("Only http and https addresses can be fetched");
    if (std::ranges::any_of(exchange.request.headers, HasLineBreak)) return Failure("A header holds a line break");
    if (const auto backend = client.backends.find(url->Origin()); backend != client.backends.end()) {
        return backend->second(exchange.request);
    }
    if (!client.multi) client.multi = CurlRequest::CreateMulti();
    exchange.socket.emplace(client.multi, exchange.request, *url);
    return std::nullopt;
}

void Finish(Exchange& exchange, Response response) {
    if (response.Succeeded() && response.status / 100 != 2) response.error = fmt::format("HTTP {}", response.status);
    // A socket stops at the bound as the body comes; an answer given in-process is held to it here, before a file
    // takes it.
    if (response.Succeeded() && response.body.size() > exchange.request.maxBytes)
        response.error = "The reply is too large";
    if (response.Succeeded() && !exchange.request.file.empty()) {
        Spool(exchange, response.body);
        const std::error_code error = exchange.download->Commit();
        if (error) response.error = "Could not write the file: " + error.message();
    }
    exchange.socket.reset();
    exchange.download.reset();
    exchange.result = std::move(response);
}

}  // namespace

bool Transfer::IsDone() const { return exchange->result.has_value(); }

const Response& Transfer::Result() const { return exchange->result.value(); }

void Transfer::await_suspend(Routine::Coroutine waiting) const {
    const auto isDone = [](void* awaited) { return static_cast<Exchange*>(awaited)->result.has_value(); };
    waiting.promise().outermost->wait = {Routine::Wait::Kind::Condition, 0, isDone, exchange.get()};
}

Transfer Get(const Request& request) {
    const auto exchange = std::make_shared<Exchange>();
    exchange->request = request;
    exchange->deadline = Time::RealNow() + request.timeoutSeconds;
    PerRun<Client>().exchanges.push_back(exchange);
    return Transfer(exchange);
}

void AnswerInProcess(std::string origin, Backend backend) {
    PerRun<Client>().backends[std::move(origin)] = std::move(backend);
}

void Poll() {
    Client& client = PerRun<Client>();
    if (client.exchanges.empty()) return;
    if (client.multi) CurlRequest::Advance(client.multi);

    for (const std::weak_ptr<Exchange>& open : std::exchange(client.exchanges, {})) {
        const std::shared_ptr<Exchange> exchange = open.lock();
        if (!exchange) continue;
        if (std::optional<Response> answer = Advance(*exchange, client)) {
            Finish(*exchange, std::move(*answer));
        } else if (Time::RealNow() >= exchange->deadline) {
            Finish(*exchange, Failure("The request timed out"));
        } else {
            client.exchanges.push_back(open);
        }
    }
}

void WaitForSockets(int milliseconds) {
    const Client& client = PerRun<Client>();
    if (client.multi && !client.exchanges.empty())
        curl_multi_poll(client.multi.get(), nullptr, 0, milliseconds, nullptr);
}

}  // namespace Http
