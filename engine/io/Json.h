#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/EnumNames.h"

// Gives a record its JSON: an object with the listed members, under their own names and in this order. A member may
// be a bool, a number, a string, an enumeration, another record, a Json::Value, or an optional, a vector or a
// string-keyed map of those.
#define JSON_MEMBERS(...)                                        \
    static constexpr std::string_view kJsonNames = #__VA_ARGS__; \
    auto JsonMembers() { return std::tie(__VA_ARGS__); }         \
    auto JsonMembers() const { return std::tie(__VA_ARGS__); }

namespace Json {

// Any JSON, for the rare text whose shape no record fixes.
struct Value {
    enum class Kind { Null, Bool, Integer, Real, String, Array, Object };

    Value();
    explicit Value(Kind ofKind);
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    // Null when this is no object or has no such member.
    const Value* Find(std::string_view name) const;
    // Appends an element, or with a name a member.
    Value& Add(Value child, std::string_view name = {});

    Kind kind = Kind::Null;
    std::int64_t integer = 0;  // Also holds a Bool.
    double real = 0;
    std::string text;
    std::vector<Value> children;
    std::string key;  // Its name, as a member of an object.
};

enum class Style { Compact, Indented };

// What the reader takes of any text, whatever it is read into. Each literal, number, string, array and object counts
// as one value (a member's name does not), as the three bytes "{}," can become a record of a kilobyte: a bound on the
// text alone does not bound the memory. Values are copied, walked and destroyed by recursion, so the arrays and objects
// of a text nest at most kMaxDepth deep, the outermost being the first level.
inline constexpr int kMaxValues = 20'000;
inline constexpr int kMaxDepth = 64;

// Why the reader would not take the text, or no error when it would: the reader's own count, made as it reads but
// without keeping what it reads, so that a writer can hold to the reader's bounds without an estimate of its own.
std::error_code WhyRefused(std::string_view text);

namespace detail {

std::optional<Value> Parse(std::string_view text);
std::string Print(const Value& value, Style style);
// Takes the first name off a list such as "a, b, c".
std::string_view TakeName(std::string_view& names);

bool Decode(const Value& value, bool& target);
bool Decode(const Value& value, int& target);
bool Decode(const Value& value, std::int64_t& target);
bool Decode(const Value& value, float& target);
bool Decode(const Value& value, double& target);
bool Decode(const Value& value, std::string& target);
bool Decode(const Value& value, Value& target);

Value Encode(bool source);
Value Encode(int source);
Value Encode(std::int64_t source);
Value Encode(float source);
Value Encode(double source);
Value Encode(const char* source);
Value Encode(std::string_view source);
Value Encode(const Value& source);

template <class T>
concept Record = requires {
    T::kJsonNames;
};

template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;
template <class T>
inline constexpr bool kIsVector = false;
template <class T>
inline constexpr bool kIsVector<std::vector<T>> = true;
template <class T>
inline constexpr bool kIsMap = false;
template <class T, class Less>
inline constexpr bool kIsMap<std::map<std::string, T, Less>> = true;

template <class T>
concept Composite = Record<T> || std::is_enum_v<T> || kIsOptional<T> || kIsVector<T> || kIsMap<T>;

template <Composite T>
bool Decode(const Value& value, T& target) {
    using enum Value::Kind;
    if constexpr (Record<T>) {
        std::string_view names = T::kJsonNames;
        const auto decode = [&](auto& member) {
            const Value* found = value.Find(TakeName(names));
            return !found || Decode(*found, member);
        };
        return value.kind == Object &&
               std::apply([&](auto&... members) { return (decode(members) && ...); }, target.JsonMembers());
    } else if constexpr (std::is_enum_v<T>) {
        int number = 0;
        const std::optional<T> member = Decode(value, number) ? static_cast<T>(number) : ParseEnum<T>(value.text);
        target = member.value_or(target);
        return member.has_value();
    } else if constexpr (kIsOptional<T>) {
        if (value.kind != Null) return Decode(value, target ? *target : target.emplace());
        target.reset();
        return true;
    } else {
        target.clear();
        for (const Value& child : value.children) {
            if constexpr (kIsMap<T>) {
                if (!Decode(child, target[child.key])) return false;
            } else if (child.kind != Null || !Record<typename T::value_type>) {
                if (!Decode(child, target.emplace_back())) return false;
            }
        }
        return value.kind == Null || value.kind == (kIsMap<T> ? Object : Array);
    }
}

template <Composite T>
Value Encode(const T& source) {
    if constexpr (std::is_enum_v<T>) {
        return Encode(static_cast<int>(source));
    } else if constexpr (kIsOptional<T>) {
        return source ? Encode(*source) : Value();
    } else {
        Value value(kIsVector<T> ? Value::Kind::Array : Value::Kind::Object);
        if constexpr (Record<T>) {
            std::string_view names = T::kJsonNames;
            std::apply([&](const auto&... members) { (value.Add(Encode(members), TakeName(names)), ...); },
                       source.JsonMembers());
        } else if constexpr (kIsMap<T>) {
            for (const auto& [name, member] : source) value.Add(Encode(member), name);
        } else {
            for (const auto& element : source) value.Add(Encode(element));
        }
        return value;
    }
}

}  // namespace detail

// Overwrites the members that the text names and ignores names that the record lacks. An enumeration is read from its
// number or its name; null empties an optional, a string or a list, and is skipped in a list of records. Text that is
// no JSON, or holds a value of the wrong type or out of range, changes nothing and gives false.
template <class T>
[[nodiscard]] bool ReadInto(std::string_view text, T& target) {
    const std::optional<Value> value = detail::Parse(text);
    T changed = target;
    if (!value || !detail::Decode(*value, changed)) return false;
    target = std::move(changed);
    return true;
}

// The same, into a T with its defaults.
template <class T>
std::optional<T> Read(std::string_view text) {
    T target{};
    if (!ReadInto(text, target)) return std::nullopt;
    return std::optional<T>(std::in_place, std::move(target));
}

template <class T>
Value ToValue(const T& source) {
    return detail::Encode(source);
}

// An enumeration is written as its number and an empty optional as null.
template <class T>
std::string Write(const T& source, Style style = Style::Compact) {
    return detail::Print(ToValue(source), style);
}

}  // namespace Json
