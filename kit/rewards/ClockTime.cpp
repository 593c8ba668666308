#include "kit/rewards/ClockTime.h"

#include <fmt/core.h>

#include <cstring>
#include <ctime>

#include "engine/host/Host.h"
#include "platform/native/DeviceCulture.h"

namespace {

constexpr const char* kBlanks = " \t\r\n";
// The first seconds of the years 1000 and 10000.
constexpr std::int64_t kEarliest = -30'610'224'000, kTooLate = 253'402'300'800;
// In a form, a blank stands for any run of blanks, or for none.
constexpr const char* kForms[] = {
    " %Y-%m-%dT%T",         " %Y-%m-%d %T", " %Y/%m/%d %T", " %m/%d/%Y %I:%M:%S %p", " %m/%d/%Y %T",
    " %a, %d %b %Y %T GMT", " %Y-%m-%dT%R", " %Y-%m-%d %R", " %m/%d/%Y %R",
};

// Nothing for a day that its month does not have, or a year that would not be written in four digits.
std::optional<ClockTime> FromFields(std::tm fields, long secondsEast = 0) {
    const int day = fields.tm_mday;
    // This moves a day that is too high into the next month.
    const std::int64_t seconds = timegm(&fields) - secondsEast;
    if (fields.tm_mday != day || seconds < kEarliest || seconds >= kTooLate) return std::nullopt;
    return ClockTime{seconds};
}

std::optional<ClockTime> ParseAs(const char* form, const std::string& text) {
    std::tm fields{}, zone{};
    const char* rest = strptime(text.c_str(), form, &fields);
    if (!rest) return std::nullopt;
    if (*rest == '.') rest += 1 + std::strspn(rest + 1, "0123456789");
    if (const char* afterZone = strptime(rest, "%z", &zone)) rest = afterZone;
    rest += std::strspn(rest, kBlanks);
    return rest == text.c_str() + text.size() ? FromFields(fields, zone.tm_gmtoff) : std::nullopt;
}

}  // namespace

ClockTime ClockTime::OnDevice() {
    const std::time_t now = Host::Current().UnixMilliseconds() / 1000;
    std::tm local{};
    localtime_r(&now, &local);
    return {now + local.tm_gmtoff};
}

std::optional<ClockTime> ClockTime::Parse(const std::string& text) {
    for (const char* form : kForms) {
        if (const std::optional<ClockTime> time = ParseAs(form, text)) return time;
    }
    return std::nullopt;
}

std::optional<ClockTime> ClockTime::ParseStored(const std::string& text) {
    if (const std::optional<ClockTime> time = ParseAs(kForms[0], text)) return time;
    // Before the other forms, which would take the 4th of March for April the 3rd.
    const std::optional<std::tm> fields = platform::DeviceCulture::ParseDateTime(text);
    return fields ? FromFields(*fields) : Parse(text);
}

std::string ClockTime::Text() const {
    const std::time_t time = seconds;
    std::tm at{};
    gmtime_r(&time, &at);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", at.tm_year + 1900, at.tm_mon + 1, at.tm_mday, at.tm_hour,
                       at.tm_min, at.tm_sec);
}
