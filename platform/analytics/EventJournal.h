#pragma once

#include <string_view>
#include <vector>

#include "platform/analytics/EventParameter.h"

// Where the stand-ins put what the real services would send away: a file in the data folder, begun afresh by each
// run, with one JSON object to a line.
namespace platform::EventJournal {

inline constexpr std::string_view kFileName = "AnalyticsEvents.jsonl";

void Record(std::string_view service, std::string_view event, const std::vector<EventParameter>& parameters = {});

}  // namespace platform::EventJournal
