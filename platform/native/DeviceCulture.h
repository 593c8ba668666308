#pragma once

#include <ctime>
#include <optional>
#include <string>

// How the device's user writes numbers and dates.
namespace platform::DeviceCulture {

const std::string& DecimalSeparator();
// Reads a short date followed by a time.
std::optional<std::tm> ParseDateTime(const std::string& text);

}  // namespace platform::DeviceCulture
