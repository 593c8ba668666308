#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

// What the reader of one kind of file takes. The reader and the writer of a file take the one description, so that
// they cannot drift apart: a file beyond what its reader takes would be set aside at the next launch, and what it held
// would be lost to the player.
struct FileKind {
    using Transform = std::string (*)(std::string_view);

    // Of the bytes as stored: what its reader gives Files::ReadWhole.
    std::size_t largest = 0;
    // Read as JSON, within Json::kMaxValues and Json::kMaxDepth.
    bool isJson = false;
    // For a file that does not store its text as it stands, as the save file scrambles its own: the bytes stored for a
    // text, and the text that is read from the bytes. Neither, for a file that stores its text as it stands.
    Transform toBytes = nullptr;
    Transform toText = nullptr;

    std::string Bytes(std::string_view text) const { return toBytes ? toBytes(text) : std::string(text); }
    std::string Text(std::string_view bytes) const { return toText ? toText(bytes) : std::string(bytes); }
};

namespace Files {

// Why the reader of the kind would not take these bytes, or no error when it would: the error "File too large" for
// more bytes than it reads, and Json::WhyRefused of the text that it reads from them.
std::error_code WhyRefused(const FileKind& kind, std::string_view bytes);

// Replaces the file, as Write does, with the bytes that the kind stores for the text, when its reader would take them.
// Anything else is refused with the reason, and the file is not touched. Every file that the game reads back is written
// here.
[[nodiscard]] std::error_code Write(const std::filesystem::path& file, const FileKind& kind, std::string_view text);

}  // namespace Files
