#pragma once

#include <cstddef>
#include <type_traits>

// A few threads kept for the process, for work that falls into pieces that touch nothing shared, such as the vertices
// of a frame's figures. A piece must not read the scene: what it needs is gathered before.
namespace Workers {

void ForEachIndex(std::size_t count, void (*call)(void* job, std::size_t index), void* job);

// Calls job(index) for each index below count, on the calling thread and the workers, and returns when all have
// returned. Calls from several threads at once take turns.
template <class Job>
void ForEach(std::size_t count, Job&& job) {
    using Callable = std::remove_reference_t<Job>;
    ForEachIndex(
        count, [](void* callable, std::size_t index) { (*static_cast<Callable*>(callable))(index); },
        const_cast<void*>(static_cast<const void*>(&job)));
}

}  // namespace Workers
