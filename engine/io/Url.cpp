#include "engine/io/Url.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace {

// Copies and frees a text that the library has allocated.
std::string Take(char* text) {
    const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
    return text ? text : "";
}

}  // namespace

std::optional<Url> Url::Parse(const std::string& text) {
    if (std::ranges::any_of(text, [](unsigned char letter) { return letter <= ' '; })) return std::nullopt;
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    if (curl_url_set(parsed.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME)) return std::nullopt;

    const auto part = [&parsed](CURLUPart which) {
        char* value = nullptr;
        curl_url_get(parsed.get(), which, &value, 0);
        return Take(value);
    };
    Url url{part(CURLUPART_SCHEME), part(CURLUPART_HOST), part(CURLUPART_PORT), part(CURLUPART_PATH),
            part(CURLUPART_QUERY)};
    if (url.host.empty()) return std::nullopt;
    std::ranges::transform(url.host, url.host.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return url;
}

// Given a copy that ends in a zero byte, as the library takes a length of 0 to mean "measure it".
std::string Url::Escape(std::string_view text) {
    return Take(curl_easy_escape(nullptr, std::string(text).c_str(), static_cast<int>(text.size())));
}

std::string Url::Origin() const { return scheme + "://" + host + (port.empty() ? "" : ":") + port; }
