/*
 * Makes a uniquely named file, places it under the wanted name and keeps its descriptor, through
 * which each added line then goes.
 */
#include "engine/io/JournalFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "engine/io/FileDraft.h"
#include "engine/io/WriteFolder.h"

JournalFile::JournalFile(const std::filesystem::path& file) {
    const WriteFolder folder(file.parent_path());
    if (folder.Error()) return;
    const std::string name = file.filename();
    std::string made;
    descriptor = folder.CreateUnique(name, made);
    // A failed placing leaves the same -1 as a failed making, so Add has one state to test.
    if (descriptor >= 0 && !folder.Place(made, name)) {
        folder.Discard(made);
        close(descriptor);
        descriptor = -1;
    }
}

JournalFile::~JournalFile() {
    if (descriptor >= 0) close(descriptor);
}

bool JournalFile::Add(std::string_view line) {
    if (descriptor < 0) return false;
    std::string whole(line);
    whole += '\n';
    return Files::WriteAll(descriptor, whole);
}
