#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Routine.h"

class Component;

// Resumes the run's routines and tasks when their waits are over.
class Scheduler {
public:
    enum class Kind { Routine, Task };

    Job Start(Routine routine, const Component* owner, Kind kind);
    bool IsRunning(Job job);
    void Kill(Job job);
    void KillAll(const Component* owner, Kind kind);

    void ResumeDue();
    void ResumeEndOfFrame();

private:
    struct Entry {
        std::uint64_t id;
        Routine routine;
        const Component* owner;
        Kind kind;
        std::uint64_t waitingSinceFrame = 0;
        double deadline = 0;
        bool executing = false, ended = false;
    };

    Entry* Find(std::uint64_t id);
    static bool IsDue(const Entry& entry);
    // By index, because a routine may start others, which moves the entries.
    void Resume(std::size_t index);
    static void End(Entry& entry);

    std::vector<Entry> entries;  // Ordered by id.
    std::vector<std::uint64_t> waitingForEndOfFrame, resuming;
};
