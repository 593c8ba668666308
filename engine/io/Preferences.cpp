#include "engine/io/Preferences.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"

namespace Preferences {
namespace {

// The passport photo, as Base64 PNG, takes most of it: a megabyte or two at worst.
constexpr std::size_t kLargestFile = 8 << 20;

class Store {
public:
    Store() {
        const Files::Reading reading = Files::ReadWhole(file, kLargestFile);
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

    void Set(std::string_view key, Json::Value value) {
        values[std::string(key)] = std::move(value);
        MarkChanged();
    }

    void Delete(std::string_view key) {
        if (values.erase(std::string(key)) > 0) MarkChanged();
    }

    // Preferences that the next launch could not read are not written, and the file keeps what it held. Nor is a file
    // that the run keeps as it stands, as the launch said.
    bool Save() {
        if (!changed) return true;
        if (Files::IsKept(file)) return false;
        const std::string text = Json::Write(values);
        if (text.size() > kLargestFile) {
            Log::Error("Could not save the preferences: they would take {} bytes, more than the {} that are read back.",
                       text.size(), kLargestFile);
            return false;
        }
        const std::error_code error = Files::Write(file, text);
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
