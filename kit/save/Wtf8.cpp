/*
 * Turns 16-bit units into bytes and back, so that Decode returns exactly the units that Encode was
 * given, unpaired surrogates included. Both directions take their lead-byte markers and range
 * limits from the same two tables, indexed by the number of continuation bytes. Neither keeps
 * state between calls.
 */
#include "kit/save/Wtf8.h"

#include <array>
#include <bit>

namespace Wtf8 {
namespace {

constexpr char32_t kFirstHigh = 0xD800, kFirstLow = 0xDC00, kFirstPaired = 0x10000, kLastPoint = 0x10FFFF;
// By the number of bytes after the first: the marker of the first byte, and the least value that needs so many.
constexpr std::array<unsigned, 4> kMarkers{0x00, 0xC0, 0xE0, 0xF0};
constexpr std::array<char32_t, 4> kLeast{0, 0x80, 0x800, kFirstPaired};

bool IsSurrogate(char32_t unit, char32_t first) { return (unit & ~0x3FFu) == first; }

}  // namespace

std::string Encode(std::u16string_view units) {
    std::string bytes;
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t point = units[i];
        // A high surrogate joins only a low one straight after it: D83D DE00 becomes 1F600,
        // written F0 9F 98 80. The bounds test must come before the look at the next unit.
        if (IsSurrogate(point, kFirstHigh) && i + 1 < units.size() && IsSurrogate(units[i + 1], kFirstLow)) {
            point = kFirstPaired + ((point - kFirstHigh) << 10) + (units[++i] - kFirstLow);
        }
        // Tries the longest form first; kLeast[0] is 0, so the search stops at one byte at the
        // latest.
        int more = 3;
        while (point < kLeast[more]) --more;
        bytes += static_cast<char>(kMarkers[more] | point >> 6 * more);
        while (more-- > 0) bytes += static_cast<char>(0x80 | (point >> 6 * more & 0x3F));
    }
    return bytes;
}

std::optional<std::u16string> Decode(std::string_view bytes) {
    std::u16string units;
    while (!bytes.empty()) {
        const auto first = static_cast<unsigned char>(bytes.front());
        const int ones = std::countl_one(first);
        const std::size_t more = ones == 0 ? 0 : ones - 1;
        // Refuses a continuation byte in first place, a lead byte that announces more than four
        // bytes, and a sequence cut short by the end.
        if (ones == 1 || ones > 4 || more >= bytes.size()) return std::nullopt;

        char32_t point = first - kMarkers[more];
        for (const char next : bytes.substr(1, more)) {
            if ((next & 0xC0) != 0x80) return std::nullopt;
            point = point << 6 | (next & 0x3F);
        }
        // An overlong form is refused: C0 80 gives 0, below the 0x80 that two bytes must reach.
        if (point < kLeast[more] || point > kLastPoint) return std::nullopt;

        if (point >= kFirstPaired) {
            units += static_cast<char16_t>(kFirstHigh + ((point - kFirstPaired) >> 10));
            point = kFirstLow + (point & 0x3FF);
        }
        units += static_cast<char16_t>(point);
        bytes.remove_prefix(more + 1);
    }
    return units;
}

}  // namespace Wtf8
