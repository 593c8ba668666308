#include "engine/text/TextLayout.h"

#include <algorithm>

#include "engine/core/PerRun.h"
#include "engine/text/RichText.h"

namespace {

constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestScale = 1.f / 3;
// A box that was measured from the text must fit it, whatever the rounding.
constexpr float kSlack = 0.01f;

// Sets one text at a time, and keeps its buffers from one to the next.
struct Typesetter {
    struct Letter {
        Glyph glyph;
        float advance;
    };

    struct Line {
        std::size_t begin, end;
        float width, em;
    };

    void Read(std::string_view text, const TextStyle& style) {
        ReadRichText(text, style, characters);
        letters.clear();
        for (const StyledCharacter& character : characters) {
            const Glyph glyph = Fonts::Find(character.code, character.bold ? Font::Bold : Font::Regular);
            letters.push_back({glyph, Fonts::Advance(glyph) * character.size});
        }
    }

    // The line that starts at `begin`, less the space or line feed that ends it. No word is split.
    Line LineFrom(std::size_t begin, float maxWidth) const {
        Line line{begin, begin, 0, characters[begin].size};
        std::optional<Line> atLastSpace;
        for (; line.end < characters.size() && characters[line.end].code != '\n'; ++line.end) {
            if (characters[line.end].code == ' ') atLastSpace = line;
            line.width += letters[line.end].advance;
            line.em = std::max(line.em, characters[line.end].size);
            if (line.width > maxWidth + kSlack && atLastSpace) return *atLastSpace;
        }
        return line;
    }

    Vec2 BreakLines(float maxWidth) {
        Vec2 size;
        lines.clear();
        for (std::size_t begin = 0; begin < characters.size(); begin = lines.back().end + 1) {
            const Line& line = lines.emplace_back(LineFrom(begin, maxWidth));
            size = {std::max(size.x, line.width), size.y + line.em * Fonts::kLineHeight};
        }
        return size;
    }

    std::vector<StyledCharacter> characters;
    std::vector<Letter> letters;
    std::vector<Line> lines;
};

bool Fits(float length, float room) { return room <= 0 || length <= room + kSlack; }

}  // namespace

void TextLayout::Set(std::string_view text, const TextStyle& style, Vec2 box) {
    auto& setter = PerRun<Typesetter>();
    setter.Read(text, style);

    float scale = 1;
    for (;; scale *= kShrinkStep) {
        size = scale * setter.BreakLines(style.wrap && box.x > 0 ? box.x / scale : INFINITY);
        if (scale <= kSmallestScale || (Fits(size.x, box.x) && Fits(size.y, box.y))) break;
    }

    glyphs.clear();
    float top = (box.y + size.y) / 2;
    for (const Typesetter::Line& line : setter.lines) {
        // Capitals sit in the middle of their line, so that a caption is centred on its button.
        Vec2 pen((box.x - line.width * scale) * FractionOf(style.align),
                 top - line.em * scale * (Fonts::kLineHeight + Fonts::kCapHeight) / 2);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const StyledCharacter& character = setter.characters[i];
            if (character.code != ' ') {
                glyphs.push_back({setter.letters[i].glyph, pen, character.size * scale, character.color});
            }
            pen.x += setter.letters[i].advance * scale;
        }
        top -= line.em * scale * Fonts::kLineHeight;
    }
}
