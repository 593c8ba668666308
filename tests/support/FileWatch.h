#pragma once

#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <string>

// Counts, from its creation on, the times that a file is put in place as the disk sees them: each is a moment at which
// a crash would leave the file just so.
class FileWatch {
public:
    explicit FileWatch(const std::filesystem::path& file)
        : name(file.filename().string()), descriptor(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        inotify_add_watch(descriptor, file.parent_path().c_str(), IN_MOVED_TO | IN_CLOSE_WRITE);
    }
    ~FileWatch() { close(descriptor); }
    FileWatch(const FileWatch&) = delete;
    FileWatch& operator=(const FileWatch&) = delete;

    int Writes() {
        alignas(inotify_event) char events[4096];
        for (ssize_t length; (length = read(descriptor, events, sizeof events)) > 0;) {
            for (const char* at = events; at < events + length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if (event->len > 0 && name == event->name) ++count;
                at += sizeof(inotify_event) + event->len;
            }
        }
        return count;
    }

private:
    const std::string name;
    const int descriptor;
    int count = 0;
};
