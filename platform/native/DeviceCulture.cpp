#include "platform/native/DeviceCulture.h"

#include <langinfo.h>

#include <clocale>

namespace platform::DeviceCulture {
namespace {

// The environment's locale. The process itself stays in the "C" locale, on which its parsers rely.
locale_t Locale() {
    static const locale_t locale = [] {
        const locale_t chosen = newlocale(LC_ALL_MASK, "", nullptr);
        return chosen ? chosen : newlocale(LC_ALL_MASK, "C", nullptr);
    }();
    return locale;
}

}  // namespace

const std::string& DecimalSeparator() {
    static const std::string separator = nl_langinfo_l(RADIXCHAR, Locale());
    return separator;
}

std::optional<std::tm> ParseDateTime(const std::string& text) {
    std::tm fields{};
    const char* rest = strptime_l(text.c_str(), "%x %X", &fields, Locale());
    return rest == text.c_str() + text.size() ? std::optional(fields) : std::nullopt;
}

}  // namespace platform::DeviceCulture
