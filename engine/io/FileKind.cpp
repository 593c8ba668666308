#include "engine/io/FileKind.h"

#include "engine/io/Files.h"
#include "engine/io/Json.h"

namespace Files {

std::error_code WhyRefused(const FileKind& kind, std::string_view bytes) {
    if (bytes.size() > kind.largest) return std::make_error_code(std::errc::file_too_large);
    return kind.isJson ? Json::WhyRefused(kind.Text(bytes)) : std::error_code();
}

// The bytes are checked as they will be read, not the text as it was given, so that a way of storing it that fails
// for some text is refused as well.
std::error_code Write(const std::filesystem::path& file, const FileKind& kind, std::string_view text) {
    const std::string bytes = kind.Bytes(text);
    if (const std::error_code refused = WhyRefused(kind, bytes)) return refused;
    return Write(file, bytes);
}

}  // namespace Files
