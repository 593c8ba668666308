#pragma once

#include <cstdint>
#include <optional>
#include <string>

// What a calendar and a wall clock show, with no zone.
struct ClockTime {
    static ClockTime OnDevice();
    // Reads ISO 8601 and the other culture-independent forms, such as "12/31/2026 23:59:59". Fractions of a second are
    // dropped, and a text with a zone gives the time at Greenwich.
    static std::optional<ClockTime> Parse(const std::string& text);
    // Also reads the device culture's form, in which older versions stored times.
    static std::optional<ClockTime> ParseStored(const std::string& text);

    // Such as "2026-12-31T23:59:59".
    std::string Text() const;

    std::int64_t seconds = 0;  // Since 1970 began.
};
