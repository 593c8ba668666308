/*
 * Builds the containers of the interface: canvases, lines, boxes, padded grounds, dialogs and
 * scrolling lists. Two chains carry most of it: Area makes the rectangle that Box paints and
 * TouchArea opens to pointers, and Line makes the rows and columns that Ground puts a face behind.
 * Panel, Card and Plate are columns with a ground, and Modal joins a backdrop, a panel and a
 * plaque into one hidden dialog. Every rectangle needs its RectTransform from the start, because
 * Widget reaches for it in nearly all its placing methods.
 */
#include "scenes/ui/Panels.h"

#include "engine/animation/TweenAnimation.h"
#include "engine/core/EnumNames.h"
#include "engine/ui/Canvas.h"
#include "scenes/ui/Buttons.h"
#include "scenes/ui/Displays.h"

namespace scenes {

using namespace theme;

namespace {

// Modal also uses this to centre the dialog and to keep its contents below the plaque, so a change
// here moves both.
constexpr float kPlaqueHeight = 76;
constexpr float kScrollBarHeight = 6;

// The common start of rows, columns and grids. The object is named after its kind until a caller
// renames it, and it fits its children both ways until Width or Height is called.
Widget<Layout> Line(Object& parent, Layout::Kind kind, float spacing) {
    RectTransform& frame = parent.AddChild(std::string(NameOf(kind))).Add<RectTransform>();
    frame.fitWidth = frame.fitHeight = true;
    Layout& layout = frame.Owner().Add<Layout>();
    layout.kind = kind;
    layout.spacing = spacing;
    return layout;
}

// The brass-rimmed name plate that sits on a dialog's top edge.
Widget<Label> Plaque(Object& panel, std::string_view title, Icon icon) {
    // Centred on the top edge, so 38 of its 76 units stand above the panel and 38 lie inside.
    // Pinning also takes it out of the panel's column.
    const auto plaque = Row(panel, 12).Named("Plaque").CenterOn(Anchor::kTop).Height(kPlaqueHeight);
    Image& ground = Ground(plaque, kDeepTeal, Image::kRound, {44, 0});
    ground.bottomColor = kNight;
    ground.borderWidth = 3;
    ground.borderColor = kGold;
    ground.shadow = {kNight.WithAlpha(0.5f), {0, -6}, 16};
    if (icon) Picture(plaque, {icon, kGold}, 40);
    return Title(plaque, title);
}

// Nests the content in a viewport that fills the view. The content fits its children and so may
// outgrow the view, and it is pinned to the end where reading starts: left for a row, top for a
// column.
ScrollList Scroller(Object& parent, Vec2 size, Layout::Kind kind) {
    const bool isRow = kind == Layout::Kind::Row;
    const Widget view = TouchArea(parent, "ScrollView", size).Owner().Add<ScrollView>();
    const auto content = Line(Group(view, "Viewport"), kind, kGap).Pin(isRow ? Anchor::kLeft : Anchor::kTop);
    content->padding = Vec2(kGap / 2);
    view->content = content.Named("Content").Frame();
    view->horizontal = isRow;
    view->vertical = !isRow;
    return {view, content};
}

}  // namespace

Object& Screen(std::string name, int sortOrder) {
    Object& screen = Object::Create(std::move(name));
    screen.Add<Canvas>().sortOrder = sortOrder;
    return screen;
}

Object& Screen(Object& parent, std::string name, int sortOrder) {
    Object& screen = parent.AddChild(std::move(name));
    screen.Add<Canvas>().sortOrder = sortOrder;
    return screen;
}

Widget<RectTransform> Group(Object& parent, std::string name) {
    // This Stretch is the RectTransform's own and leaves ignoreLayout alone, whereas the one of
    // Widget sets it too.
    return parent.AddChild(std::move(name)).Add<RectTransform>().Stretch();
}

// As long both ways, so one call serves rows and columns alike.
void Gap(Object& line, float length) { Area(line, "Gap", Vec2(length)); }

// Has no size of its own and grows, so it does something only in a line larger than its contents.
// Two of them share the room equally.
void Spacer(Object& line) { Area(line, "Spacer", {}).Grow(); }

Widget<RectTransform> Area(Object& parent, std::string name, Vec2 size) {
    return parent.AddChild(std::move(name)).Add<RectTransform>().Resize(size);
}

Widget<Layout> Row(Object& parent, float spacing) { return Line(parent, Layout::Kind::Row, spacing); }

Widget<Layout> Column(Object& parent, float spacing) { return Line(parent, Layout::Kind::Column, spacing); }

Widget<Layout> Grid(Object& parent, int columns, float spacing) {
    const auto grid = Line(parent, Layout::Kind::Grid, spacing);
    grid->columns = columns;
    return grid;
}

Widget<Image> Box(Object& parent, Vec2 size, Color color, float cornerRadius) {
    Image& box = Area(parent, "Box", size).Owner().Add<Image>();
    box.color = color;
    box.cornerRadius = cornerRadius;
    // Boxes are mostly decoration laid over something that can be pressed. TouchArea and Tile turn
    // this back on.
    box.raycastTarget = false;
    return box;
}

Widget<Image> TouchArea(Object& parent, std::string name, Vec2 size) {
    const auto area = Box(parent, size, kClear).Named(std::move(name));
    area->raycastTarget = true;
    return area;
}

Widget<Image> Tile(Object& parent, Vec2 size) {
    const auto tile = Box(parent, size, kLightTeal.WithAlpha(0.6f), kCardRadius).Named("Tile");
    tile->bottomColor = kLightTeal.WithAlpha(0.2f);
    tile->borderWidth = 2;
    tile->borderColor = kCream.WithAlpha(0.14f);
    tile->raycastTarget = true;
    return tile;
}

Widget<Image> Backdrop(Object& parent, std::string name, Color color) {
    // Needs no size, as it is stretched. Being a touch area, it keeps pointers from what lies
    // behind.
    const auto backdrop = TouchArea(parent, std::move(name), {}).Stretch();
    backdrop->color = color;
    return backdrop;
}

// Adds the Image to the line's own object, so the box always has the line's size. Call it once for
// each line, and after its kind is set, since stretch is worked out from the kind here; to restyle
// the face later, use the returned Image, as Chip does by fetching it.
Image& Ground(Widget<Layout> line, Color color, float cornerRadius, Vec2 padding) {
    line->padding = padding;
    line->stretch = line->kind == Layout::Kind::Column;
    Image& ground = line.Owner().Add<Image>();
    ground.color = color;
    ground.cornerRadius = cornerRadius;
    return ground;
}

Widget<Layout> Panel(Object& parent, float width) {
    const auto panel = Column(parent).Named("Panel").Width(width);
    Image& ground = Ground(panel, kTeal, kPanelRadius, Vec2(kPadding));
    ground.bottomColor = kDeepTeal;
    ground.borderWidth = 2;
    ground.borderColor = kLightTeal.WithAlpha(0.7f);
    ground.shadow = {kBlack.WithAlpha(0.42f), {0, -12}, 40};
    return panel;
}

Widget<Layout> Card(Object& parent) {
    const auto card = Column(parent, kGap / 2).Named("Card");
    Ground(card, kSunken, kCardRadius, {20, 12});
    return card;
}

Widget<Layout> Plate(Object& parent) {
    const auto plate = Column(parent, kGap / 2).Named("Plate");
    Image& ground = Ground(plate, kGlass, kCardRadius, {24, 12});
    ground.borderWidth = 2;
    ground.borderColor = kCream.WithAlpha(0.16f);
    // The plate stands over the world, which should still get the pointers that land on it.
    ground.raycastTarget = false;
    return plate;
}

Dialog Modal(Object& screen, std::string name, std::string_view title, DialogOptions options) {
    Object& root = Backdrop(screen, std::move(name)).Hidden();
    // Centres the panel and the half plaque above it in the room over the banner. That room's
    // middle is 60 / 2 = 30 above the screen's, and the plaque adds 38 / 2 = 19 on top, so the
    // panel moves up by 30 - 19 = 11.
    const auto body = Panel(root, options.width).Pin(Anchor::kCenter, {0, (kBannerHeight - kPlaqueHeight / 2) / 2});
    PopIn(body);
    // The plaque covers the top 38 units but the padding is only 32, so this adds 6 to clear it
    // and 4 to spare. The column's spacing comes on top of that.
    Gap(body, kPlaqueHeight / 2 - kPadding + 4);

    // The close button keeps its default when the dialog is not closable, so check the option
    // before wiring it.
    Dialog dialog{root, body, Plaque(body, title, options.icon)};
    if (options.closable) {
        // Sits on the panel's corner: with a size of 64 it stands out by 32 - 14 = 18 to the right
        // and 32 - 10 = 22 above.
        dialog.close = IconButton(body, "Close", Icon("close"), {.style = Style::Bad, .size = 64})
                           .CenterOn(Anchor::kTopRight, {-14, -10});
        dialog.close->shortcut = Key::Escape;
    }
    return dialog;
}

void PopIn(Object& object) {
    // The tween is given only the scale to end at, so the smaller one to start from is put on the
    // object itself.
    object.SetLocalScale(Vec3(0.8f));
    TweenAnimation& pop = object.Add<TweenAnimation>();
    pop.scale = Vec3(1);
    pop.seconds = 0.28f;
    // Overshoots the full size a little before settling, which gives the spring.
    pop.ease = Ease::OutBack;
    pop.inRealTime = pop.playWhileShown = true;
}

ScrollList ScrollRow(Object& parent, Vec2 size) {
    const ScrollList list = Scroller(parent, size, Layout::Kind::Row);
    // A child of the view and not of the content, so it stays in place while the list moves. It
    // spans half the view: 300 for a list 600 wide.
    const auto bar = Box(list.view, {size.x / 2, kScrollBarHeight}, kNight.WithAlpha(0.5f), Image::kRound);
    list.view->horizontalThumb =
        Box(bar.Named("Bar").Pin(Anchor::kBottom), {}, kMuted, Image::kRound).Stretch().Frame();
    return list;
}

// Sets up no thumb, unlike ScrollRow.
ScrollList ScrollColumn(Object& parent, Vec2 size) { return Scroller(parent, size, Layout::Kind::Column); }

}  // namespace scenes
