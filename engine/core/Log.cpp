#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>

#include "engine/host/Host.h"

void Log::Write(LogLevel level, std::string_view line) { Host::Current().WriteLog(level, line); }

void Fatal(std::string_view message) {
    fmt::print(stderr, "Fatal: {}\n", message);
    std::abort();
}
