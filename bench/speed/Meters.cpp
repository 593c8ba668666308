/*
 * Takes time and memory figures of the running process from Linux's clocks and /proc, and counts
 * allocations by replacing the global operator new. Both ends of the launch time are counted from
 * boot, so one can be taken from the other. The allocation count is kept per thread, so two
 * readings compare only when taken on the same thread.
 */
#include "bench/speed/Meters.h"

#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <new>
#include <string>
#include <string_view>

namespace {

thread_local std::uint64_t allocations = 0;

// The number after the label in /proc/self/status, which is in kilobytes.
double StatusMegabytes(std::string_view label) {
    std::ifstream status("/proc/self/status");
    std::string word;
    // Words are split at white space and compared whole, so a label must carry its colon.
    while (status >> word && word != label) {
    }
    status >> word;
    return std::stod(word) / 1024;
}

}  // namespace

void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

// The replaced operator new takes its memory from malloc, so both forms of delete must give it to
// free.
void operator delete(void* memory) noexcept { std::free(memory); }

void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

double SteadyMilliseconds() {
    timespec sinceBoot;
    clock_gettime(CLOCK_BOOTTIME, &sinceBoot);
    return sinceBoot.tv_sec * 1e3 + sinceBoot.tv_nsec / 1e6;
}

double MillisecondsSinceLaunch() {
    constexpr int kStartTimeField = 22;
    std::ifstream stat("/proc/self/stat");
    std::string ticksSinceBoot;
    // Each read overwrites the one before, so the string ends up holding field 22.
    for (int field = 0; field < kStartTimeField; ++field) stat >> ticksSinceBoot;
    return SteadyMilliseconds() - std::stod(ticksSinceBoot) * 1000 / sysconf(_SC_CLK_TCK);
}

double ResidentMegabytes() { return StatusMegabytes("VmRSS:"); }

double PeakResidentMegabytes() { return StatusMegabytes("VmHWM:"); }

std::uint64_t Allocations() { return allocations; }
