#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/host/Host.h"

namespace {

// The length of the well-formed UTF-8 sequence at the start of the text, and the code point it holds.
struct Character {
    std::size_t length;
    char32_t point;
};

std::optional<Character> NextCharacter(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return Character{1, lead};
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || text.size() < length) return std::nullopt;
    char32_t point = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return std::nullopt;
        point = point << 6 | (byte(i) & 0x3F);
    }
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < kSmallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return std::nullopt;
    return Character{length, point};
}

// What a terminal or a log reader would act on rather than show: controls, which clear the screen, set the window's
// title or ring, and whatever breaks a line.
bool IsControl(char32_t point) {
    return point < 0x20 || (point >= 0x7F && point <= 0x9F) || point == 0x2028 || point == 0x2029;
}

// Text from outside reaches the log inside its lines. Shown as escapes, its controls can neither begin a line that
// passes for the game's own nor work on the reader's terminal. The rest, accents included, stands as it is.
std::string Escaped(std::string_view line) {
    std::string escaped;
    escaped.reserve(line.size());
    while (!line.empty()) {
        const std::optional<Character> character = NextCharacter(line);
        if (!character) {
            escaped += fmt::format("\\x{:02X}", static_cast<unsigned char>(line[0]));
            line.remove_prefix(1);
            continue;
        }
        const char32_t point = character->point;
        if (!IsControl(point)) {
            escaped.append(line.substr(0, character->length));
        } else if (point == '\n') {
            escaped += "\\n";
        } else if (point == '\r') {
            escaped += "\\r";
        } else if (point == '\t') {
            escaped += "\\t";
        } else if (point < 0x80) {
            escaped += fmt::format("\\x{:02X}", static_cast<unsigned>(point));
        } else {
            escaped += fmt::format("\\u{:04X}", static_cast<unsigned>(point));
        }
        line.remove_prefix(character->length);
    }
    return escaped;
}

}  // namespace

// Every line passes here, so this is where it is made safe to show.
void Log::Write(LogLevel level, std::string_view line) { Host::Current().WriteLog(level, Escaped(line)); }

void Fatal(std::string_view message) {
    const std::string line = "Fatal: " + Escaped(message) + "\n";
    std::fputs(line.c_str(), stderr);
    std::abort();
}
