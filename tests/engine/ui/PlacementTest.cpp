/*
 * Checks where anchors, layouts and fitted text put elements, by comparing their edges, and what
 * the interface draws, by reading pixels. The default window gives a canvas of 1280 by 720 units,
 * on which the expected edges are worked out. Overlay draws in a window of a quarter of that size,
 * so its points are divided by 4 to find a pixel.
 */
#include "engine/render/Rendering.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "tests/engine/ui/InterfaceTest.h"

namespace {

using Placing = InterfaceTest;

TEST_F(Placing, EveryWindowShowsAtLeastTheReferenceSize) {
    // The scale is the smaller of width / 1280 and height / 720. At 2400 by 1080 that is 1.5 and
    // not 1.875, which gives 1600 by 720.
    const std::pair<glm::ivec2, Vec2> cases[] = {
        {{960, 540}, {1280, 720}}, {{1024, 768}, {1280, 960}}, {{2400, 1080}, {1600, 720}}};
    for (const auto& [window, units] : cases) {
        options.screenSize = window;
        Relaunch();
        EXPECT_EQ(glm::round(Canvas::Size()), units);
    }
}

TEST_F(Placing, AnchorsStretchAndTheTransformAppliesAboutThePivot) {
    Object& panel = Tile(canvas);
    panel.Get<RectTransform>()->Stretch({40, 20});
    Object& corner = Tile(panel, {}, {200, 100});
    corner.Get<RectTransform>()->Pin(Anchor::kTopRight, {-10, -10});
    EXPECT_EQ(EdgesOf(corner), Vec4(1030, 590, 1230, 690));

    // The pivot is the top right corner, which moves from (1230, 690) to (1130, 390). Turned a
    // quarter and halved about it, 200 by 100 becomes 50 by 100, to the right of the pivot and
    // below it.
    corner.SetLocal({{-100, -300, 0}, Euler(0, 0, 90), Vec3(0.5f)});
    EXPECT_EQ(EdgesOf(corner), Vec4(1130, 290, 1180, 390));
    corner.SetLocalScale({});
    // A scale of 0 leaves no area, so even the pivot's own point is outside.
    EXPECT_FALSE(corner.Get<RectTransform>()->Contains({1130, 390}));
}

TEST_F(Placing, LayoutsSkipHiddenChildrenAndShareOutTheRest) {
    Object& parent = Tile(canvas, {}, {500, 300});
    Layout& layout = parent.Add<Layout>();
    layout.spacing = 10;
    Tile(parent);
    Tile(parent).SetActive(false);
    // The three shown children and two gaps of 10 take 320 of the 500 units; this one gets the
    // other 180.
    Tile(parent).Get<RectTransform>()->grow = 1;
    Object& last = Tile(parent);
    EXPECT_EQ(EdgesOf(last), Vec4(400, 100, 500, 200));

    layout.kind = Layout::Kind::Column;
    layout.stretch = true;
    EXPECT_EQ(EdgesOf(last), Vec4(0, 0, 500, 100));

    layout.kind = Layout::Kind::Grid;
    layout.columns = 2;
    // Two columns and two rows make 210 by 210, centred with its lower left at (145, 45). The
    // hidden child takes no cell, so the last one begins the second row.
    EXPECT_EQ(EdgesOf(last), Vec4(145, 45, 245, 145));
}

TEST_F(Placing, AFittedColumnGrowsWithItsWrappedText) {
    Object& column = Tile(canvas, {}, {200, 0});
    column.Get<RectTransform>()->fitHeight = true;
    Layout& layout = column.Add<Layout>();
    layout.kind = Layout::Kind::Column;
    layout.stretch = true;
    Object& text = column.AddChild("Text");
    text.Add<RectTransform>().fitHeight = true;
    Label& label = text.Add<Label>();

    label.SetText("One line");
    const float oneLine = EdgesOf(column).w;
    label.SetText("These words need two lines");
    // The column stands at y 0, so w, its upper edge, is also its height.
    EXPECT_EQ(EdgesOf(column).w, 2 * oneLine);
}

TEST_F(Placing, AReparentedElementStaysWhereItIs) {
    Object& home = Tile(canvas, {300, 200}, {400, 300});
    Object& element = Tile(home);
    RectTransform& rect = element.Get<RectTransform>()->Stretch({30, 30});
    const Vec4 before = EdgesOf(element);
    for (Object* parent : {&canvas, &home}) {
        rect.Reparent(*parent);
        EXPECT_EQ(EdgesOf(element), before);
    }
}

class Overlay : public InterfaceTest {
protected:
    Overlay() : InterfaceTest({.screenSize = {320, 180}, .graphics = true}) {}

    // The red channel at a point in canvas units, four of which make a pixel.
    static int RedAt(Vec2 point) { return *Rendering::Screenshot().At(point.x / 4, 179 - int(point.y / 4)); }
};

TEST_F(Overlay, DrawsRoundedFilledFadedAndClippedBoxes) {
    Image& box = *Tile(canvas, {}, {400, 400}).Get<Image>();
    box.cornerRadius = 100;
    box.fillAmount = 0.75f;
    EXPECT_EQ(RedAt({150, 2}), 255);
    // This point is about 127 from the centre of the rounding at (100, 100), beyond the radius of
    // 100. The next is past 0.75 of the width, which ends at 300.
    EXPECT_EQ(RedAt({10, 10}), 0);
    EXPECT_EQ(RedAt({310, 200}), 0);

    Object& window = Tile(canvas, {600, 0}, {200, 200});
    window.Get<Image>()->SetEnabled(false);
    window.Add<ScrollView>();
    Tile(window, {}, {400, 400}).Add<CanvasGroup>().alpha = 0.5f;
    EXPECT_NEAR(RedAt({700, 100}), 128, 1);
    // The tile reaches to 1000, but the window clips it at 800, even with its own image switched
    // off.
    EXPECT_EQ(RedAt({900, 100}), 0);
}

TEST_F(Overlay, ShowsTexturesUprightAndIconsCentred) {
    Bitmap redOverBlack(1, 2, 3);
    *redOverBlack.At(0, 0) = 255;
    Image& image = *Tile(canvas, {}, {400, 400}).Get<Image>();
    image.sprite = TexturePtr(std::make_shared<Texture>(redOverBlack));
    EXPECT_EQ(RedAt({200, 380}), 255);
    // The bitmap is twice as high as wide and keeps that shape, so it leaves x 20 bare. The sum is
    // 0 only if both reds are.
    EXPECT_EQ(RedAt({200, 20}) + RedAt({20, 380}), 0);

    image.sprite = Icon("stop");
    EXPECT_EQ(RedAt({110, 110}) + RedAt({290, 290}), 510);
    EXPECT_EQ(RedAt({200, 90}) + RedAt({200, 310}), 0);
}

}  // namespace
