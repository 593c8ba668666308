#include "engine/io/Files.h"

#include <unistd.h>

#include <array>
#include <cstdio>
#include <memory>

#include "engine/host/Host.h"
#include "engine/io/FileDraft.h"

namespace Files {

std::filesystem::path InDataFolder(const std::filesystem::path& relative) {
    return Host::Current().DataFolder() / relative;
}

bool Exists(const std::filesystem::path& file) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(file, ignored);
}

std::optional<std::string> Read(const std::filesystem::path& file) {
    if (!Exists(file)) return std::nullopt;
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> source(std::fopen(file.c_str(), "rb"), std::fclose);
    if (!source) return std::nullopt;

    std::string content;
    std::array<char, 1 << 16> block;
    while (const std::size_t count = std::fread(block.data(), 1, block.size(), source.get())) {
        content.append(block.data(), count);
    }
    if (std::ferror(source.get())) return std::nullopt;
    return content;
}

void Delete(const std::filesystem::path& file) { unlink(file.c_str()); }

std::error_code Write(const std::filesystem::path& file, std::string_view content) {
    FileDraft draft(file);
    draft.Append(content);
    return draft.Commit();
}

}  // namespace Files
