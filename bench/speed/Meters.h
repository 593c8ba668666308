#pragma once

#include <cstdint>

// What the system knows of this process.

double SteadyMilliseconds();
// Counts the loading of the libraries too. The kernel keeps the start to 10 ms, so this may be that much too long.
double MillisecondsSinceLaunch();

double ResidentMegabytes();
double PeakResidentMegabytes();

// Calls of operator new on this thread, which is how all of the game's own code allocates.
std::uint64_t Allocations();
