#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/io/Files.h"
#include "engine/io/WriteFolder.h"

// The next content of a file, gathered piece by piece in a temporary file beside it. Until Commit the file itself is
// untouched, and a draft that is dropped leaves nothing behind. No write goes through a link (see WriteFolder), and
// drafts of one file, in this run or another, never share their temporary file. A file that this run keeps as it
// stands (Files::SetAside) is never replaced.
class FileDraft {
public:
    // Creates the file's folders.
    explicit FileDraft(const std::filesystem::path& target);
    ~FileDraft();
    FileDraft(const FileDraft&) = delete;
    FileDraft& operator=(const FileDraft&) = delete;

    void Append(std::string_view bytes);
    // Replaces the file in one step. Returns the first failure of this or of any call before it.
    [[nodiscard]] std::error_code Commit();

private:
    // Runs a step unless one has failed, and keeps errno when it gives false.
    void Attempt(Files::WriteStep step, auto succeeds);

    const std::string name;
    const WriteFolder folder;
    std::string temporary;  // In the folder, while it is there.
    int descriptor = -1;
    std::error_code error;
};

namespace Files {

// Writes on until all is written, or a call fails, with errno.
bool WriteAll(int descriptor, std::string_view bytes);

}  // namespace Files
