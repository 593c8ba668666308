/*
 * Lays out strings, paints icons, draws a label and fills a glyph atlas, then checks the numbers
 * that come out. The layout tests go through one helper that returns a finished layout, and they
 * read its size and placed glyphs. Line counts and glyph indices are worked out from those glyphs.
 * The other tests call the painter, the canvas or the atlas directly and look at pixels, vertex
 * counts or flags.
 */
#include <set>

#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextPictures.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/OverlayMesh.h"
#include "engine/ui/Ui.h"
#include "tests/support/RunTest.h"

namespace {

class Text : public RunTest {
protected:
    static TextLayout Laid(std::string_view text, Vec2 box = {}, TextStyle style = {}) {
        TextLayout layout;
        layout.Set(text, style, box);
        return layout;
    }

    // Counts distinct pen heights, so a line that places no glyph is not counted.
    static std::size_t Lines(const TextLayout& layout) {
        std::set<float> baselines;
        for (const PlacedGlyph& placed : layout.glyphs) baselines.insert(placed.pen.y);
        return baselines.size();
    }

    static std::vector<int> GlyphsOf(std::string_view text) {
        std::vector<int> indices;
        for (const PlacedGlyph& placed : Laid(text).glyphs) indices.push_back(placed.glyph.index);
        return indices;
    }
};

TEST_F(Text, BreaksAtSpacesAndLineFeedsAndFitsTheBoxMeasuredFromIt) {
    const Vec2 natural = Laid("one two three").size;
    // A box of exactly the measured size must change nothing, so measuring and fitting have to
    // agree without a rounding gap. One unit less breaks the text once.
    EXPECT_EQ(Laid("one two three", natural).size, natural);
    EXPECT_EQ(Lines(Laid("one two three", {natural.x - 1, 0})), 2);
    EXPECT_EQ(Lines(Laid("one\ntwo\nthree")), 3);
    EXPECT_EQ(Lines(Laid("one two three", {20, 0}, {.wrap = false})), 1);
}

TEST_F(Text, ShrinksIntoItsBox) {
    // The first text has no space to break at, so only smaller glyphs make it fit. The second can
    // wrap, and then the height limits it.
    for (const char* text : {"Unbreakableword", "many short words in a small box"}) {
        const Vec2 size = Laid(text, {110, 40}).size;
        EXPECT_LE(size.x, 110) << text;
        EXPECT_LE(size.y, 40) << text;
    }
}

TEST_F(Text, TagsStyleWhatTheyEncloseAndOtherBracketsStayText) {
    const auto glyphs = Laid("<b>a</b><color=#ff0000>b</color><size=40>c</size>d").glyphs;
    ASSERT_EQ(glyphs.size(), 4);
    EXPECT_EQ(glyphs[0].glyph.font, Font::Bold);
    EXPECT_EQ(glyphs[1].color, kRed);
    EXPECT_EQ(glyphs[2].size, 40);
    EXPECT_TRUE(glyphs[3].glyph.font == Font::Regular && !glyphs[3].color && glyphs[3].size == TextStyle().size);

    // In turn: unclosed, unknown, negative, too short and empty. The texts are ASCII, so bytes and
    // glyphs can be compared one to one.
    for (const std::string_view plain : {"a<b", "<i>", "<size=-1>", "<color=#12>", "<>"}) {
        EXPECT_EQ(Laid(plain).glyphs.size(), plain.size()) << plain;
    }
}

TEST_F(Text, BadBytesAndMissingCharactersBecomeQuestionMarks) {
    // Without this check, a lookup that answers a question mark to everything beyond ASCII would
    // pass the loop below.
    EXPECT_NE(GlyphsOf("é"), GlyphsOf("?"));
    // Each entry gives a single mark, however many bytes it has, and the letter after it survives.
    // The last one is valid UTF-8 that the font lacks.
    for (const char* bad : {"\xff", "\x80", "\xc3", "\xe2\x82", "\xf7\xbf\xbf\xbf", "\U0001F41D"}) {
        EXPECT_EQ(GlyphsOf(std::string(bad) + "a"), GlyphsOf("?a"));
        EXPECT_EQ(GlyphsOf(bad), GlyphsOf("?"));
    }
}

TEST_F(Text, AnIconFillsItsPictureAndAnUnknownOneIsLoggedOnce) {
    Bitmap picture(48, 48);
    const auto paint = [&](Icon icon) { PaintIcon(picture, icon, kRed, {24, 24}, 48); };
    paint(Icon("stop"));  // A square from a quarter to three quarters.
    // On 48 pixels the square runs from 12 to 36, so 13 and 34 lie inside it, 10 and 37 outside.
    EXPECT_THAT(std::span(picture.At(13, 13), 4), testing::ElementsAre(255, 0, 0, 255));
    EXPECT_EQ(picture.At(34, 34)[3], 255);
    EXPECT_EQ(picture.At(24, 10)[3] + picture.At(24, 37)[3], 0);

    paint(Icon("no-such-thing"));
    paint(Icon("no-such-thing"));
    EXPECT_EQ(TimesLogged("no-such-thing"), 1);
}

TEST_F(Text, ALabelScaledToNothingDrawsNothing) {
    Object& caption = Object::Create("Canvas").Add<Canvas>().Owner().AddChild("Caption");
    caption.Add<Label>().SetText("Pop");
    // Three letters with four corners each.
    EXPECT_EQ(Ui::Draw().Vertices().size(), 3 * 4);
    caption.SetLocalScale({});
    EXPECT_TRUE(Ui::Draw().Vertices().empty());
}

TEST_F(Text, AFullAtlasSaysSoAndServesAgainOnceCleared) {
    GlyphAtlas atlas(64);
    const Glyph letter = Fonts::Find('W', Font::Bold);
    // Each size needs its own room, so twenty sizes of one wide letter overfill the atlas.
    for (int size = 20; size < 40; ++size) atlas.Quad(letter, {}, size);
    EXPECT_TRUE(atlas.IsFull());
    atlas.Clear();
    EXPECT_GT(atlas.Quad(letter, {}, 39).rect.Size().x, 0);
}

}  // namespace
