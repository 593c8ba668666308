/*
 * Turns UTF-8 text with style tags into a flat list of characters that each carry their own style.
 * ReadRichText offers what stands between < and > to ApplyTag, which changes the style of the
 * characters that follow; whatever it refuses is read as ordinary text. No stack of open tags is
 * kept: a closing tag goes back to the style of the whole text, even inside a nested tag.
 */
#include "engine/text/RichText.h"

#include <algorithm>
#include <bit>
#include <charconv>

namespace {

// Counts both brackets, and keeps the search for the end of a tag short when a < stands alone.
constexpr std::size_t kLongestTag = 24;
constexpr int kLargestSize = 500;

constexpr std::pair<std::string_view, Color> kNamedColors[] = {
    {"red", kRed},           {"green", kGreen},         {"white", kWhite},         {"black", kBlack},
    {"blue", Rgb(0x0000ff)}, {"yellow", Rgb(0xffff00)}, {"orange", Rgb(0xffa500)},
};

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length in bytes: none for ASCII, two for 0xC3. A single one
    // marks a byte from the middle of a character.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return '?';

    // Keeps the lead byte's own bits: 0xC3 gives 3, and with 0xA9 behind it 3 * 64 + 41 = 233, an
    // é.
    char32_t code = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The unexpected byte is not taken, so a character after a broken one is still read.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return '?';
        code = code << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return code;
}

std::optional<std::uint32_t> ParseNumber(std::string_view digits, int base) {
    std::uint32_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number, base);
    // The digits must be used up and fit 32 bits, so "12px" and an empty value are refused.
    return error == std::errc() && end == digits.data() + digits.size() ? std::optional(number) : std::nullopt;
}

std::optional<Color> ParseColor(std::string_view value) {
    for (const auto& [name, color] : kNamedColors) {
        if (name == value) return color;
    }
    const auto number = value.starts_with('#') ? ParseNumber(value.substr(1), 16) : std::nullopt;
    if (number && value.size() == 7) return Rgb(*number);
    // Eight digits end in the alpha: #ff000080 is red at 128 / 255.
    if (number && value.size() == 9) return Rgb(*number >> 8, (*number & 255) / 255.f);
    return std::nullopt;
}

// False for what is no tag.
bool ApplyTag(std::string_view tag, const StyledCharacter& plain, StyledCharacter& current) {
    if (tag == "b" || tag == "/b") {
        // In a style that is bold throughout, </b> changes nothing.
        current.bold = tag == "b" || plain.bold;
    } else if (tag == "/color") {
        current.color.reset();
    } else if (tag == "/size") {
        current.size = plain.size;
    } else if (const auto color = tag.starts_with("color=") ? ParseColor(tag.substr(6)) : std::nullopt) {
        current.color = color;
    } else if (const auto size = tag.starts_with("size=") ? ParseNumber(tag.substr(5), 10) : std::nullopt) {
        current.size = std::min<float>(*size, kLargestSize);
    } else {
        return false;
    }
    return true;
}

}  // namespace

void ReadRichText(std::string_view text, const TextStyle& style, std::vector<StyledCharacter>& characters) {
    const StyledCharacter plain{.bold = style.bold, .size = style.size};
    StyledCharacter current = plain;
    characters.clear();
    while (!text.empty()) {
        if (style.richText && text.front() == '<') {
            const std::size_t end = text.substr(0, kLongestTag).find('>');
            if (end != text.npos && ApplyTag(text.substr(1, end - 1), plain, current)) {
                text.remove_prefix(end + 1);
                continue;
            }
        }
        current.code = TakeCharacter(text);
        if (current.code == '\t') current.code = ' ';
        // Other control characters are dropped, so a carriage return before a line feed leaves one
        // break.
        if (current.code >= ' ' || current.code == '\n') characters.push_back(current);
    }
}
