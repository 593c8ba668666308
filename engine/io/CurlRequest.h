#pragma once

#include <curl/curl.h>

#include <memory>
#include <string>

#include "engine/io/Http.h"
#include "engine/io/Url.h"

// One GET on a socket, without its redirects, driven by a libcurl multi handle. Destroying it cancels it.
class CurlRequest {
public:
    using Multi = std::shared_ptr<CURLM>;

    static Multi CreateMulti();
    // Moves all of the handle's requests on, without blocking.
    static void Advance(const Multi& multi);

    CurlRequest(Multi driver, const Http::Request& request, const Url& url);
    ~CurlRequest();
    CurlRequest(const CurlRequest&) = delete;
    CurlRequest& operator=(const CurlRequest&) = delete;

    bool finished = false;
    // Its error tells only of the connection, not of the status. Its body may be taken away as it comes.
    Http::Response response;
    std::string redirect;  // Absolute.

private:
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self);
    void Finish(CURLcode result);

    Multi multi;
    CURL* easy = curl_easy_init();
    curl_slist* headers = nullptr;
    std::size_t bytesAllowed;
};
