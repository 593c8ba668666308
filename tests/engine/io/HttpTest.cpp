/*
 * Runs Http::Get against a scripted loopback server or a backend answered in process, then checks
 * the reply, the requests that arrived and the file on disk. Tests script a path first, then
 * usually call Fetch, which starts the transfer, waits for it to finish and hands back its result.
 * The last test takes addresses apart and escapes text without sending anything.
 */
#include "engine/io/Http.h"

#include "engine/io/Files.h"
#include "engine/io/Url.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/RunTest.h"

namespace {

using Reply = LoopbackServer::Reply;

class Requests : public RunTest {
protected:
    Http::Response Fetch(const Http::Request& request) {
        const Http::Transfer transfer = Http::Get(request);
        // Holds for refused requests and in-process answers too: a result never comes back from
        // within Get, so callers always have to wait.
        EXPECT_FALSE(transfer.IsDone());
        Eventually([&] { return transfer.IsDone(); });
        return transfer.Result();
    }

    // GoogleTest builds a new fixture for each test, so the list of received requests starts
    // empty.
    LoopbackServer server;
};

// The request is taken by value so that it lives in the coroutine's frame; a reference would
// dangle once the caller's temporary is gone. The string behind body must outlive the routine.
Routine Await(Http::Request request, std::string* body) { *body = (co_await Http::Get(request)).body; }

TEST_F(Requests, ARoutineAwaitsTheReply) {
    server.Script("/a", {Reply::Ok("hello")});
    std::string body;
    // The script is found by path alone, while the query still reaches the server.
    StartDetachedTask(Await({.url = server.Address() + "/a?b=c", .headers = {{"signature", "s"}}}, &body));
    ASSERT_TRUE(Eventually([&] { return body == "hello"; }));
    EXPECT_EQ(server.Requests()[0].target, "/a?b=c");
    EXPECT_EQ(server.Requests()[0].headers["signature"], "s");
}

TEST_F(Requests, HeadersFollowARedirectWithinTheOriginOnly) {
    LoopbackServer other;
    // The relative "b" resolves against /a to /b on the same origin, so the signature goes along.
    // The next hop has another address, where it must be left out.
    server.Script("/a", {Reply::RedirectTo("b")});
    server.Script("/b", {Reply::RedirectTo(other.Address() + "/c")});
    other.Script("/c", {Reply::Ok("there")});

    EXPECT_EQ(Fetch({.url = server.Address() + "/a", .headers = {{"signature", "s"}}}).body, "there");
    EXPECT_TRUE(server.Requests().at(1).headers.contains("signature"));
    EXPECT_FALSE(other.Requests().at(0).headers.contains("signature"));
}

TEST_F(Requests, ADownloadAppearsOnlyWhenWhole) {
    const std::filesystem::path file = Files::InDataFolder("videos/a.mp4");
    const Http::Request request{.url = server.Address() + "/a", .maxBytes = 200, .file = file};
    // Each reply fails for its own reason: an error status, a body that ends early, 201 bytes
    // against a bound of 200, a redirect to itself, and a redirect out of HTTP.
    for (const Reply& reply : {Reply::Status(404), Reply::CutShort("vid"), Reply::Ok(std::string(201, 'v')),
                               Reply::RedirectTo("/a"), Reply::RedirectTo("file:///etc/passwd")}) {
        server.Script("/a", {reply});
        EXPECT_FALSE(Fetch(request).Succeeded());
        // Neither the target nor a partial file may remain. is_empty throws for a missing folder,
        // so the folder itself must exist.
        EXPECT_TRUE(std::filesystem::is_empty(file.parent_path()));
    }
    server.Script("/a", {Reply::Ok("video")});
    EXPECT_TRUE(Fetch(request).Succeeded());
    EXPECT_EQ(Files::Read(file), "video");
}

TEST_F(Requests, OverlappingDownloadsOfOneFileLeaveItWholeAndWithoutARedirectsBody) {
    const std::string video(3 << 20, 'v');
    server.Script("/a", {{.status = 302, .body = "Moved", .location = "/b"}});
    server.Script("/b", {Reply::Ok(video)});
    const Http::Request request{.url = server.Address() + "/a", .file = Files::InDataFolder("a.mp4")};
    // Both transfers start before either is waited for, so they are under way together with the
    // same target file.
    const Http::Transfer first = Http::Get(request), second = Http::Get(request);
    ASSERT_TRUE(Eventually([&] { return first.IsDone() && second.IsDone(); }));
    EXPECT_TRUE(first.Result().Succeeded() && second.Result().Succeeded());
    // A plain comparison keeps a failure from printing 3,145,728 characters.
    EXPECT_TRUE(Files::Read(request.file) == video);
}

TEST_F(Requests, ASilentServerTimesOut) {
    server.Script("/a", {Reply::Stalled()});
    EXPECT_EQ(Fetch({.url = server.Address() + "/a", .timeoutSeconds = 1}).error, "The request timed out");
}

TEST_F(Requests, UnsafeRequestsAreNeverSent) {
    for (const char* url : {"", "file:///etc/passwd", "ftp://127.0.0.1/a", "/etc/passwd", "http://a b/"}) {
        EXPECT_FALSE(Fetch({.url = url}).Succeeded()) << url;
    }
    // The line break in the value would otherwise end the header and begin a second one.
    EXPECT_FALSE(Fetch({.url = server.Address(), .headers = {{"signature", "s\r\nHost: elsewhere"}}}).Succeeded());
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(Requests, AnInProcessBackendAnswersLaterAndNotForADroppedRequest) {
    int asked = 0;
    Http::AnswerInProcess("https://inside.example", [&](const Http::Request&) {
        // nullopt means "not yet" and the backend is asked again: calls one and two give nothing,
        // the third gives the reply.
        return ++asked < 3 ? std::nullopt : std::optional(Http::Response{200, "ready"});
    });
    // The returned transfer is destroyed at the end of this statement, which drops the request
    // before the backend is asked.
    std::ignore = Http::Get({.url = "https://inside.example/dropped"});
    Step(2);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(Fetch({.url = "https://INSIDE.example/a"}).body, "ready");
}

TEST_F(Requests, AnInProcessDownloadIsHeldToItsBoundToo) {
    Http::AnswerInProcess("https://inside.example", [](const Http::Request&) {
        return std::optional(Http::Response{200, std::string(201, 'v')});
    });
    const Http::Request request{
        .url = "https://inside.example/a.mp4", .maxBytes = 200, .file = Files::InDataFolder("a.mp4")};
    EXPECT_EQ(Fetch(request).error, "The reply is too large");
    EXPECT_TRUE(std::filesystem::is_empty(dataFolder.Path()));
}

TEST(Urls, AreTakenApartAndEscaped) {
    // Scheme and host become lower case, the user part stays out of the origin, and "/a/.."
    // cancels out while %20 stays escaped.
    const Url url = Url::Parse("HTTPS://user@Host.example:8443/a/../b%20c.mp4?x=1#top").value();
    EXPECT_EQ(url.Origin(), "https://host.example:8443");
    EXPECT_EQ(url.path, "/b%20c.mp4");
    EXPECT_EQ(url.query, "x=1");
    EXPECT_EQ(Url::Escape("1.0 beta&é"), "1.0%20beta%26%C3%A9");
}

}  // namespace
