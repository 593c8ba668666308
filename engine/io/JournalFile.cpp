#include "engine/io/JournalFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "engine/io/WriteFolder.h"

JournalFile::JournalFile(const std::filesystem::path& file) {
    const WriteFolder folder(file.parent_path());
    if (folder.Error()) return;
    const std::string name = file.filename();
    std::string made;
    descriptor = folder.CreateUnique(name, made);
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
    for (std::string_view rest = whole; !rest.empty();) {
        const ssize_t count = write(descriptor, rest.data(), rest.size());
        if (count < 0 && errno != EINTR) return false;
        if (count > 0) rest.remove_prefix(count);
    }
    return true;
}
