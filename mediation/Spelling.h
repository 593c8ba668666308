#pragma once

#include <string>
#include <string_view>

#include "engine/core/EnumNames.h"

// How values are written in the mediation's messages and event names.
namespace TamselGames::Vantorra {

// The member's name, or the number of a value that is no member.
template <class Enum>
std::string Spelled(Enum value) {
    const std::string_view name = NameOf(value);
    return name.empty() ? std::to_string(static_cast<int>(value)) : std::string(name);
}

inline std::string Spelled(bool value) { return value ? "True" : "False"; }

}  // namespace TamselGames::Vantorra
