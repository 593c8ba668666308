/*
 * Keeps one level for each run, kHigh until another is set.
 */
#include "engine/render/Quality.h"

#include <algorithm>

#include "engine/core/PerRun.h"

namespace {

struct ChosenQuality {
    int level = Quality::kHigh;
};

}  // namespace

int Quality::Level() { return PerRun<ChosenQuality>().level; }

// The finest level has the lowest number, so kHigh is the lower bound: 5 becomes 2, kLow.
void Quality::SetLevel(int level) { PerRun<ChosenQuality>().level = std::clamp(level, kHigh, kLow); }
