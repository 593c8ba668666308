#include "platform/analytics/EventJournal.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/host/Host.h"
#include "engine/io/Files.h"
#include "engine/io/JournalFile.h"
#include "engine/io/Json.h"

namespace platform::EventJournal {
namespace {

struct Journal {
    JournalFile file{Files::InDataFolder(kFileName)};
    bool hasComplained = false;
};

}  // namespace

void Record(std::string_view service, std::string_view event, const std::vector<EventParameter>& parameters) {
    Json::Value line(Json::Value::Kind::Object);
    line.Add(Json::ToValue(Host::Current().UnixMilliseconds()), "time");
    line.Add(Json::ToValue(service), "service");
    line.Add(Json::ToValue(event), "event");
    Json::Value& values = line.Add(Json::Value(Json::Value::Kind::Object), "parameters");
    for (const EventParameter& parameter : parameters) {
        std::visit([&](const auto& value) { values.Add(Json::ToValue(value), parameter.name); }, parameter.value);
    }

    Journal& journal = PerRun<Journal>();
    // The exchange runs only after a failed Add, so the first failure is logged and later ones
    // stay silent. A failed line is not tried again.
    if (!journal.file.Add(Json::Write(line)) && !std::exchange(journal.hasComplained, true))
        Log::Error("{} cannot be written.", kFileName);
}

}  // namespace platform::EventJournal
