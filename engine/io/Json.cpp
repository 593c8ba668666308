/*
 * Turns JSON text into a tree of Values and back, and converts single values between that tree and
 * C++ types. One Builder takes the parser's events both for Parse, which keeps the tree, and for
 * WhyRefused, which only counts, so the two accept the same texts. Print goes the other way,
 * through an ordered_json that keeps the members in their order. The Decode and Encode overloads
 * serve plain types, and the header's templates call them for the leaves of records, lists and
 * maps.
 */
#include "engine/io/Json.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace Json {

using Kind = Value::Kind;

Value::Value() = default;
Value::Value(Kind ofKind) : kind(ofKind) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

const Value* Value::Find(std::string_view name) const {
    // Of two members with one name, the later counts.
    const auto found = std::find_if(children.rbegin(), children.rend(), [&](const Value& v) { return v.key == name; });
    // The kind is checked too, as an array's elements have empty keys and would match an empty
    // name.
    return kind == Kind::Object && found != children.rend() ? &*found : nullptr;
}

// The reference holds only until the next Add to the same value, which may move the children.
Value& Value::Add(Value child, std::string_view name) {
    child.key = name;
    return children.emplace_back(std::move(child));
}

namespace detail {
namespace {

// Counted from 1, as an error_code of 0 means no error.
enum class Refusal { NotJson = 1, TooManyValues, TooDeep };

class RefusalCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "json"; }
    std::string message(int refusal) const override {
        switch (static_cast<Refusal>(refusal)) {
            case Refusal::TooManyValues: return fmt::format("More than the {} values that are read", kMaxValues);
            case Refusal::TooDeep: return fmt::format("Nested deeper than the {} levels that are read", kMaxDepth);
            case Refusal::NotJson: break;
        }
        return "Not JSON";
    }
};

std::error_code ErrorOf(Refusal refusal) {
    // Static, as the error_code keeps a pointer to its category and compares categories by
    // address.
    static const RefusalCategory category;
    return {static_cast<int>(refusal), category};
}

// Counts what the parser reports against the reader's bounds and, unless it only measures, builds a Value of it. The
// one count of every text that is read or checked.
class Builder : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit Builder(bool keeping) : keeps(keeping) {}

    // An array around the whole text, so that Put can add the outermost value like any other.
    Value document{Kind::Array};
    // Set once a bound has stopped the parse.
    std::optional<Refusal> refusal;

    bool null() override { return Put({}); }
    bool boolean(bool value) override { return Put(Encode(value)); }
    bool number_integer(std::int64_t value) override { return Put(Encode(value)); }
    bool number_unsigned(std::uint64_t value) override {
        // Past the signed range a number becomes a Real: 9223372036854775808 is the first.
        return Put(std::in_range<std::int64_t>(value) ? Encode(std::int64_t(value)) : Encode(double(value)));
    }
    bool number_float(double value, const std::string&) override { return Put(Encode(value)); }
    bool string(std::string& value) override { return Put(keeps ? Encode(value) : Value(Kind::String)); }
    bool binary(binary_t&) override { return false; }
    bool key(std::string& value) override {
        if (keeps) name = std::move(value);
        return true;
    }
    bool start_object(std::size_t) override { return Open(Kind::Object); }
    bool start_array(std::size_t) override { return Open(Kind::Array); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override { return false; }

private:
    bool Put(Value value) {
        if (++values > kMaxValues) return Refuse(Refusal::TooManyValues);
        // Taking the name also clears it: in {"a":[1]} the array gets "a" and the 1 an empty key.
        if (keeps) open.back()->Add(std::move(value), std::exchange(name, {}));
        return true;
    }
    bool Open(Kind kind) {
        if (!Put(Value(kind))) return false;
        if (++depth > kMaxDepth) return Refuse(Refusal::TooDeep);
        // The pointers in `open` stay good because only the innermost open container grows: a
        // parent's children cannot move until this one is closed and popped.
        if (keeps) open.push_back(&open.back()->children.back());
        return true;
    }
    bool Close() {
        --depth;
        if (keeps) open.pop_back();
        return true;
    }
    bool Refuse(Refusal why) {
        refusal = why;
        return false;
    }

    const bool keeps;
    std::vector<Value*> open{&document};
    std::string name;
    int values = 0, depth = 0;
};

// False for text that is no JSON or passes a bound.
bool Run(std::string_view text, Builder& builder) {
    // The parser would take a zero byte for the end of the text.
    return text.find('\0') == text.npos && nlohmann::json::sax_parse(text, &builder);
}

nlohmann::ordered_json Printable(const Value& value) {
    using nlohmann::ordered_json;
    switch (value.kind) {
        case Kind::Null: return nullptr;
        case Kind::Bool: return value.integer != 0;
        case Kind::Integer: return value.integer;
        case Kind::Real: return value.real;
        case Kind::String: return value.text;
        case Kind::Array: {
            ordered_json::array_t elements;
            for (const Value& child : value.children) elements.push_back(Printable(child));
            return elements;
        }
        case Kind::Object: break;
    }
    // Appended without a search for the name, which would take quadratic time.
    ordered_json::object_t members;
    members.reserve(value.children.size());
    for (const Value& child : value.children) members.emplace_back(child.key, Printable(child));
    return members;
}

}  // namespace

std::optional<Value> Parse(std::string_view text) {
    Builder builder(true);
    if (!Run(text, builder)) return std::nullopt;
    // A parse that succeeds has added exactly one outermost value.
    return std::move(builder.document.children.front());
}

// An indent of -1 gives a single line. Invalid UTF-8 is written as replacement characters, where
// dump would otherwise throw.
std::string Print(const Value& value, Style style) {
    return Printable(value).dump(style == Style::Indented ? 2 : -1, ' ', false,
                                 nlohmann::json::error_handler_t::replace);
}

// From "a, b" it returns "a" and leaves "b". After the last name the search gives npos, which min
// cuts to the size, so the list ends up empty.
std::string_view TakeName(std::string_view& names) {
    const std::string_view name = names.substr(0, names.find_first_of(", "));
    names.remove_prefix(std::min(names.find_first_not_of(", ", name.size()), names.size()));
    return name;
}

// The target is overwritten even when the kind is wrong; ReadInto allows for that by decoding into
// a copy.
bool Decode(const Value& value, bool& target) {
    target = value.integer != 0;
    return value.kind == Kind::Bool;
}

bool Decode(const Value& value, int& target) {
    std::int64_t wide = 0;
    if (!Decode(value, wide) || !std::in_range<int>(wide)) return false;
    target = static_cast<int>(wide);
    return true;
}

// A Real with no fraction passes as well, so 1e3 reads as 1000 while 3.5 is refused. From 2^53 on,
// neighbouring integers share a double, so such a Real is refused too.
bool Decode(const Value& value, std::int64_t& target) {
    const bool whole =
        value.kind == Kind::Real && std::trunc(value.real) == value.real && std::abs(value.real) < 0x1p53;
    target = whole ? static_cast<std::int64_t>(value.real) : value.integer;
    return whole || value.kind == Kind::Integer;
}

bool Decode(const Value& value, float& target) {
    double wide = 0;
    // Checked before the cast, which is undefined for a value beyond float's range, such as 1e39.
    if (!Decode(value, wide) || std::abs(wide) > std::numeric_limits<float>::max()) return false;
    target = static_cast<float>(wide);
    return true;
}

bool Decode(const Value& value, double& target) {
    target = value.kind == Kind::Integer ? static_cast<double>(value.integer) : value.real;
    return value.kind == Kind::Integer || value.kind == Kind::Real;
}

// A parsed null has no text, so it empties the string.
bool Decode(const Value& value, std::string& target) {
    target = value.text;
    return value.kind == Kind::String || value.kind == Kind::Null;
}

bool Decode(const Value& value, Value& target) {
    target = value;
    return true;
}

Value Encode(bool source) {
    Value value(Kind::Bool);
    value.integer = source;
    return value;
}

Value Encode(int source) { return Encode(std::int64_t{source}); }

Value Encode(std::int64_t source) {
    Value value(Kind::Integer);
    value.integer = source;
    return value;
}

// By way of its shortest decimal form, so that 0.1f is not written as 0.10000000149011612.
Value Encode(float source) {
    // Infinity and NaN are sorted out first, as their printed forms are not JSON and parse would
    // throw.
    return Encode(std::isfinite(source) ? nlohmann::json::parse(fmt::format("{}", source)).get<double>() : 0.0);
}

// JSON has no infinity and no NaN, and the null that stands in for them would not read back.
Value Encode(double source) {
    Value value(Kind::Real);
    value.real = std::isfinite(source) ? source : 0;
    return value;
}

// Without this overload a string literal would go to the bool one, as a pointer converts to bool
// before it converts to a string_view.
Value Encode(const char* source) { return Encode(std::string_view(source)); }

Value Encode(std::string_view source) {
    Value value(Kind::String);
    value.text = source;
    return value;
}

Value Encode(const Value& source) { return source; }

}  // namespace detail

std::error_code WhyRefused(std::string_view text) {
    detail::Builder builder(false);
    if (detail::Run(text, builder)) return {};
    // With no bound recorded, the syntax or a zero byte ended the run.
    return detail::ErrorOf(builder.refusal.value_or(detail::Refusal::NotJson));
}

}  // namespace Json
