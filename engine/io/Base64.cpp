#include "engine/io/Base64.h"

#include <openssl/evp.h>

namespace Base64 {
namespace {

// Runs one of the library's two block coders, and gives the size of its output or -1.
int Code(int (*coder)(unsigned char*, const unsigned char*, int), std::string_view input, std::string& output) {
    return coder(reinterpret_cast<unsigned char*>(output.data()), reinterpret_cast<const unsigned char*>(input.data()),
                 static_cast<int>(input.size()));
}

}  // namespace

std::string Encode(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(Code(EVP_EncodeBlock, bytes, text));
    return text;
}

std::optional<std::string> Decode(std::string_view text) {
    if (text.empty()) return std::string();
    // The library lets padding pass anywhere, and decodes it to zero bytes.
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    if (text.size() % 4 != 0 || text.find('=') < text.size() - padding) return std::nullopt;

    std::string bytes(text.size() / 4 * 3, '\0');
    if (Code(EVP_DecodeBlock, text, bytes) != static_cast<int>(bytes.size())) return std::nullopt;
    bytes.erase(bytes.size() - padding);
    return bytes;
}

}  // namespace Base64
