#include "engine/core/Workers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

// Each index once, whether a batch has many pieces, one or none, and when two threads hand out batches at once.
TEST(Workers, CallEveryIndexOnceForEachCaller) {
    for (const std::size_t count : {0, 1, 5000}) {
        std::vector<std::atomic<int>> calls(count);
        const auto hand = [&] {
            for (int batch = 0; batch < 20; ++batch) {
                Workers::ForEach(count, [&](std::size_t index) { ++calls[index]; });
            }
        };
        std::thread other(hand);
        hand();
        other.join();
        for (std::size_t index = 0; index < count; ++index) ASSERT_EQ(calls[index], 40) << count << ": " << index;
    }
}

}  // namespace
