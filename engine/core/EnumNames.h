#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

// Member names of any scoped enumeration whose values lie in 0..63, with no table to keep up.

namespace detail {

// The compiler spells this function "... [with auto Value = Scenes::MainMenu]", or "(Scenes)7" for a non-member.
template <auto Value>
constexpr auto MemberName() {
    const std::string_view spelled = __PRETTY_FUNCTION__;
    const std::size_t start = spelled.find_last_of(": )") + 1;
    return spelled[start - 1] == ')' ? std::string_view() : spelled.substr(start, spelled.size() - 1 - start);
}

template <class Enum>
inline constexpr auto kMemberNames = []<int... Values>(std::integer_sequence<int, Values...>) {
    return std::array{MemberName<static_cast<Enum>(Values)>()...};
}
(std::make_integer_sequence<int, 64>());

}  // namespace detail

// Empty for a value that is no member.
template <class Enum>
constexpr std::string_view NameOf(Enum value) {
    const auto index = static_cast<std::size_t>(value);
    return index < detail::kMemberNames<Enum>.size() ? detail::kMemberNames<Enum>[index] : std::string_view();
}

// Case-sensitive.
template <class Enum>
constexpr std::optional<Enum> ParseEnum(std::string_view name) {
    for (std::size_t index = 0; index < detail::kMemberNames<Enum>.size() && !name.empty(); ++index) {
        if (detail::kMemberNames<Enum>[index] == name) return static_cast<Enum>(index);
    }
    return std::nullopt;
}
