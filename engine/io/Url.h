#pragma once

#include <optional>
#include <string>
#include <string_view>

// An absolute address, taken apart. Its parts are as escaped as they were in the text.
struct Url {
    // Nothing for a text without a scheme and a host, or with blanks or control characters.
    static std::optional<Url> Parse(const std::string& text);
    // Percent-encodes all but letters, digits and "-._~".
    static std::string Escape(std::string_view text);

    bool IsWeb() const { return scheme == "http" || scheme == "https"; }
    // Such as "https://host.example" or "http://127.0.0.1:8080".
    std::string Origin() const;

    std::string scheme;  // Lower case, like the host.
    std::string host;
    std::string port;   // Empty when the text names none.
    std::string path;   // Begins with "/", and its "." and ".." segments are resolved.
    std::string query;  // Without the "?".
};
