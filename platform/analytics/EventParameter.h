#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace platform {

// A named value that goes with an analytics event.
struct EventParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};

}  // namespace platform
