#include "engine/io/Preferences.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/io/FileKind.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"

namespace Preferences {
namespace {

// The passport photo, as Base64 PNG, takes most of it: a megabyte or two at worst.
constexpr FileKind kKind{.largest = 8 << 20, .isJson = true};

class Store {
public:
    Store() {
        const Files::Reading reading = Files::ReadWhole(file, kKind.largest);
        if (reading.IsAbsent()) return;
        if (reading.content) {
            // As an optional, so that a null is told from an object.
            if (std::optional<std::optional<Values>> read = Json::Read<std::optional<Values>>(*reading.content);
                read && *read) {
                values = std::move(**read);
                return;
            }
        }
        // Kept rather than written over, for whatever it still holds.
        Log::Error("The preferences could not be read ({}), and were {}. They start empty.",
                   reading.error ? reading.error.message() : "they are damaged",
                   Files::SetAsideAndSay(file, Files::KindOf(reading)));
        if (Files::IsKept(file)) {
            Log::Error("No preference is saved in this run, so that the file at {} is not written over.",
                       file.string());
        }
    }
    ~Store() { Save(); }

    const Json::Value* Find(std::string_view key) const {
        const auto found = values.find(key);
        return found == values.end() ? nullptr : &found->second;
    }

    // Not set, where the file would then hold more than its reader takes, so that the file and the run keep what they
    // held: such a file would be set aside at the next launch, and every preference with it.
    void Set(std::string_view key, Json::Value value) {
        const auto [place, isNew] = values.try_emplace(std::string(key));
        Json::Value earlier = std::exchange(place->second, std::move(value));
        if (const std::error_code refused = Files::WhyRefused(kKind, Json::Write(values))) {
            if (isNew) {
                values.erase(place);
            } else {
                place->second = std::move(earlier);
            }
            return Log::Error("The preference {} was not set, as the preferences would then not be read back ({}).",
                              key, refused.message());
        }
        MarkChanged();
    }

    void Delete(std::string_view key) {
        if (values.erase(std::string(key)) > 0) MarkChanged();
    }

    // Set keeps them to what their reader takes, and the writer holds to it all the same. A file that the run keeps as
    // it stands is not written over, as the launch said.
    bool Save() {
        if (!changed) return true;
        if (Files::IsKept(file)) return false;
        const std::error_code error = Files::Write(file, kKind, Json::Write(values));
        if (error) Log::Error("Could not save the preferences: {}", error.message());
        changed = static_cast<bool>(error);
        return !changed;
    }

private:
    using Values = std::map<std::string, Json::Value, std::less<>>;

    void MarkChanged() {
        changed = true;
        Application::Post(Preferences::Save);
    }

    const std::filesystem::path file = Files::InDataFolder("Preferences.json");
    Values values;
    bool changed = false;
};

}  // namespace

bool HasKey(std::string_view key) { return PerRun<Store>().Find(key) != nullptr; }

void DeleteKey(std::string_view key) { PerRun<Store>().Delete(key); }

int GetInt(std::string_view key, int whenAbsent) {
    const Json::Value* value = PerRun<Store>().Find(key);
    const bool isInt = value && value->kind == Json::Value::Kind::Integer && std::in_range<int>(value->integer);
    return isInt ? static_cast<int>(value->integer) : whenAbsent;
}

std::string GetString(std::string_view key) {
    const Json::Value* value = PerRun<Store>().Find(key);
    return value ? value->text : std::string();
}

void SetInt(std::string_view key, int value) { PerRun<Store>().Set(key, Json::ToValue(value)); }

void SetString(std::string_view key, std::string_view value) { PerRun<Store>().Set(key, Json::ToValue(value)); }

bool Save() { return PerRun<Store>().Save(); }

}  // namespace Preferences
