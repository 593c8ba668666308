#pragma once

#include <fmt/core.h>

#include <string_view>

enum class LogLevel { Info, Warning, Error };

// The engine's log. Text from outside goes in as an argument, never as the format: Log::Info("{}", text).
namespace Log {

void Write(LogLevel level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace Log

// Stops the program over a mistake in its own code. Nothing that comes from outside may lead here.
[[noreturn]] void Fatal(std::string_view message);
