#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

#include "engine/io/Files.h"

// The next content of a file, gathered piece by piece in a temporary file beside it. Until Commit the file itself is
// untouched, and a draft that is dropped leaves nothing behind.
class FileDraft {
public:
    // Creates the file's folders. Drafts of one file that exist at the same time need different suffixes.
    explicit FileDraft(std::filesystem::path target, std::string_view suffix = ".tmp");
    ~FileDraft();
    FileDraft(const FileDraft&) = delete;
    FileDraft& operator=(const FileDraft&) = delete;

    void Append(std::string_view bytes);
    // Replaces the file in one step. Returns the first failure of this or of any call before it.
    [[nodiscard]] std::error_code Commit();

private:
    // Runs a step unless one has failed, and keeps errno when it gives false.
    void Attempt(Files::WriteStep step, auto succeeds);

    const std::filesystem::path file, folder, temporary;
    int descriptor = -1;
    std::error_code error;
};
