/*
 * Shares the indices of a batch between the calling thread and a fixed set of workers. Run
 * publishes the batch under the mutex and raises the generation, which wakes the workers; all
 * threads then draw indices from one atomic counter until it passes the count. The caller returns
 * only when every worker has reported back, so the job may live on its stack.
 */
#include "engine/core/Workers.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Beyond this the pieces of a frame are too few to share.
constexpr unsigned kMostThreads = 7;

class Pool {
public:
    Pool() {
        const unsigned cores = std::max(std::thread::hardware_concurrency(), 1u);
        // The calling thread works as well, so 4 cores give 3 workers, and 16 cores give 7.
        for (unsigned i = 0; i + 1 < std::min(cores, kMostThreads + 1); ++i) {
            threads.emplace_back([this] { Serve(); });
        }
    }

    ~Pool() {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        for (std::thread& thread : threads) thread.join();
    }

    void Run(std::size_t count, void (*call)(void*, std::size_t), void* job) {
        // Held for the whole batch and not recursive, so a job must not start another batch from
        // within itself.
        const std::lock_guard turn(caller);
        if (threads.empty() || count < 2) {
            for (std::size_t index = 0; index < count; ++index) call(job, index);
            return;
        }
        {
            const std::lock_guard lock(mutex);
            batch = {call, job, count};
            next = 0;
            // Every worker is counted, even one that wakes too late to find an index left.
            busy = threads.size();
            ++generation;
        }
        wake.notify_all();
        Work();
        std::unique_lock lock(mutex);
        finished.wait(lock, [&] { return busy == 0; });
    }

private:
    struct Batch {
        void (*call)(void*, std::size_t) = nullptr;
        void* job = nullptr;
        std::size_t count = 0;
    };

    void Serve() {
        std::uint64_t served = 0;
        while (true) {
            {
                std::unique_lock lock(mutex);
                // Comparing generations makes a wake-up that came before the wait count, and keeps
                // a worker from serving one batch twice.
                wake.wait(lock, [&] { return stopping || generation != served; });
                if (stopping) return;
                served = generation;
            }
            Work();
            bool isLast = false;
            {
                const std::lock_guard lock(mutex);
                isLast = --busy == 0;
            }
            if (isLast) finished.notify_one();
        }
    }

    // The batch stays as it is until every worker has counted itself out of it.
    void Work() {
        // Each thread draws one index past the end before it stops, so the counter may finish
        // above the count.
        for (std::size_t index = next++; index < batch.count; index = next++) batch.call(batch.job, index);
    }

    std::mutex caller, mutex;
    std::condition_variable wake, finished;
    Batch batch;
    std::atomic<std::size_t> next = 0;
    std::size_t busy = 0;
    std::uint64_t generation = 0;
    bool stopping = false;
    std::vector<std::thread> threads;
};

}  // namespace

void Workers::ForEachIndex(std::size_t count, void (*call)(void*, std::size_t), void* job) {
    static Pool pool;
    pool.Run(count, call, job);
}
