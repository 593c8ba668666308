#include "platform/native/Notifications.h"

#include <fmt/core.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/io/FileKind.h"
#include "engine/io/Files.h"
#include "platform/native/NativeDialogs.h"

namespace platform::Notifications {
namespace {

constexpr std::string_view kFileName = "Notifications.json";
// The permission and one reminder, in a few hundred bytes.
constexpr FileKind kKind{.largest = 64 << 10, .isJson = true};

struct Record {
    Permission permission = Permission::NotDetermined;
    int options = 0;
    std::vector<Notification> scheduled;

    JSON_MEMBERS(permission, options, scheduled)
};

// A file that is damaged or cannot be read is set aside, and the schedule starts empty, as every launch rebuilds it.
Record Load() {
    const std::filesystem::path file = Files::InDataFolder(kFileName);
    const Files::Reading reading = Files::ReadWhole(file, kKind.largest);
    if (reading.IsAbsent()) return {};
    if (reading.content) {
        if (std::optional<Record> record = Json::Read<Record>(*reading.content)) return std::move(*record);
    }
    Log::Error("The reminder schedule could not be read ({}), and was {}. It starts empty.",
               reading.error ? reading.error.message() : "it is damaged",
               Files::SetAsideAndSay(file, Files::KindOf(reading)));
    if (Files::IsKept(file)) {
        Log::Error("No reminder is stored in this run, so that the schedule at {} is not written over.", file.string());
    }
    return {};
}

struct Stored {
    Record record = Load();
};

Record& Current() { return PerRun<Stored>().record; }

// A file that the run keeps as it stands is not written, as the launch said once.
bool IsKept() { return Files::IsKept(Files::InDataFolder(kFileName)); }

// Gives the failure's text, if any. A schedule that the next launch could not read is not written, and the file keeps
// what it held.
std::optional<std::string> Save() {
    const std::string text = Json::Write(Current(), Json::Style::Indented);
    const std::error_code error = Files::Write(Files::InDataFolder(kFileName), kKind, text);
    return error ? std::optional(error.message()) : std::nullopt;
}

}  // namespace

void GetSettings(std::function<void(Permission)> onAnswer) {
    Application::Post([onAnswer = std::move(onAnswer)] { onAnswer(Current().permission); });
}

void RequestPermission(int options, bool prePermissionPrompt, std::function<void(Permission)> onAnswer) {
    if (Current().permission != Permission::NotDetermined) return GetSettings(std::move(onAnswer));

    const auto answer = [options, onAnswer](Permission permission) {
        return [=] {
            Current().permission = permission;
            Current().options = options;
            // The answer still holds for this run, and the next asks again.
            if (const std::optional<std::string> failure = Save(); failure && !IsKept()) {
                Log::Error("The answer to the notifications prompt could not be stored: {}", *failure);
            }
            onAnswer(permission);
        };
    };
    ShowAlert(
        {.title = "Allow notifications?",
         .message = fmt::format("{} would like to send you notifications{}.", kProductName,
                                prePermissionPrompt ? ", such as a reminder when your daily reward is ready" : ""),
         .confirm = Alert::Button{"Allow", answer(Permission::Authorized)},
         .cancel = {"Don't allow", answer(Permission::Denied)},
         .icon = Icon("bell-ring")});
}

void Schedule(Notification notification, std::function<void(const std::optional<std::string>&)> onDone) {
    Record& record = Current();
    std::optional<std::string> error = "Notifications are not permitted.";
    if (record.permission == Permission::Authorized || record.permission == Permission::Provisional) {
        std::erase_if(record.scheduled, [&](const Notification& earlier) { return earlier.id == notification.id; });
        record.scheduled.push_back(std::move(notification));
        error = Save();
    }
    Application::Post([onDone = std::move(onDone), error] { onDone(error); });
}

void CancelAll() {
    if (std::exchange(Current().scheduled, {}).empty()) return;
    if (const std::optional<std::string> failure = Save(); failure && !IsKept()) {
        Log::Error("The cancelled reminders could not be taken off the stored schedule: {}", *failure);
    }
}

const std::vector<Notification>& Scheduled() { return Current().scheduled; }

}  // namespace platform::Notifications
