#pragma once

#include <filesystem>
#include <string_view>

// A file begun afresh by each run and then written a line at a time. It is made under a new name and put in place at
// once, so that whatever had its name before, a link included, is replaced and never written through.
class JournalFile {
public:
    explicit JournalFile(const std::filesystem::path& file);
    ~JournalFile();
    JournalFile(const JournalFile&) = delete;
    JournalFile& operator=(const JournalFile&) = delete;

    // Adds the line and a line break in one write. False when the file could not be made or written.
    bool Add(std::string_view line);

private:
    int descriptor = -1;
};
