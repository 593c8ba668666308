/*
 * Runs transfers side by side on one shared multi handle. The constructor sets up an easy handle
 * and adds it, Advance moves all of them on and finds the object of each completed one through its
 * private pointer. Receive gathers the body meanwhile, and Finish records the outcome. A redirect
 * is reported, not followed.
 */
#include "engine/io/CurlRequest.h"

CurlRequest::Multi CurlRequest::CreateMulti() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    // Each request holds a share of the handle, so this cleanup waits until the last request is
    // gone.
    return {curl_multi_init(), [](CURLM* multi) {
                curl_multi_cleanup(multi);
                curl_global_cleanup();
            }};
}

void CurlRequest::Advance(const Multi& multi) {
    int count = 0;
    curl_multi_perform(multi.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(multi.get(), &count)) {
        void* self = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &self);
        static_cast<CurlRequest*>(self)->Finish(message->data.result);
    }
}

CurlRequest::CurlRequest(Multi driver, const Http::Request& request, const Url& url)
    : multi(std::move(driver)), bytesAllowed(request.maxBytes) {
    for (const auto& [name, value] : request.headers) {
        // "name;" is how libcurl is told to send an empty header.
        headers = curl_slist_append(headers, (value.empty() ? name + ";" : name + ": " + value).c_str());
    }
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // libcurl keeps only the pointer, so the list is freed no earlier than in the destructor.
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    // The handle stores this object's address, so the object must stay where it is.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, 256L << 10);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Without this, cancelling waits for a name lookup to end.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    // To a proxy from the environment, these would mean its own machine.
    if (url.host == "127.0.0.1" || url.host == "localhost") curl_easy_setopt(easy, CURLOPT_PROXY, "");
    // A handle that was not added never yields a message in Advance, so the request has to be
    // finished here.
    if (curl_multi_add_handle(multi.get(), easy) != CURLM_OK) Finish(CURLE_FAILED_INIT);
}

CurlRequest::~CurlRequest() {
    // The handle must leave the multi handle before it is freed, also in the middle of a transfer.
    curl_multi_remove_handle(multi.get(), easy);
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
}

std::size_t CurlRequest::Receive(char* bytes, std::size_t, std::size_t count, void* self) {
    CurlRequest& request = *static_cast<CurlRequest*>(self);
    // The limit covers the whole body: with 10 bytes allowed, a chunk of 6 leaves 4, and a
    // following chunk of 5 is refused whole. That ends the transfer with CURLE_WRITE_ERROR, which
    // Finish words as too large.
    if (count > request.bytesAllowed) return CURL_WRITEFUNC_ERROR;
    request.bytesAllowed -= count;
    request.response.body.append(bytes, count);
    return count;
}

void CurlRequest::Finish(CURLcode result) {
    long status = 0;
    const char* location = nullptr;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    // Stays null when the reply is no redirect. The string belongs to the handle, so it is copied
    // below.
    curl_easy_getinfo(easy, CURLINFO_REDIRECT_URL, &location);

    finished = true;
    response.status = static_cast<int>(status);
    if (result != CURLE_OK) {
        response.error = result == CURLE_WRITE_ERROR ? "The reply is too large" : curl_easy_strerror(result);
    } else if (location) {
        redirect = location;
    }
}
