#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "scenes/ui/Theme.h"
#include "scenes/ui/Widget.h"

// The builders of what holds other things. Every widget starts in the middle of its parent, or next in its parent's
// line.
namespace scenes {

// A canvas: a root of the scene that is being built, or a child of an object that is no part of the interface.
Object& Screen(std::string name, int sortOrder = theme::kScreenOrder);
Object& Screen(Object& parent, std::string name, int sortOrder = theme::kScreenOrder);

// Invisible rectangles: one that fills its parent, and one of a size.
Widget<RectTransform> Group(Object& parent, std::string name);
Widget<RectTransform> Area(Object& parent, std::string name, Vec2 size);
// Empty room in a row or a column: this much, or all that is left.
void Gap(Object& line, float length);
void Spacer(Object& line);

// These are as large as their children need, until they are given a size. A column's children keep their own widths.
Widget<Layout> Row(Object& parent, float spacing = theme::kGap);
Widget<Layout> Column(Object& parent, float spacing = theme::kGap);
Widget<Layout> Grid(Object& parent, int columns, float spacing = theme::kGap);

// A plain box that lets pointers through.
Widget<Image> Box(Object& parent, Vec2 size, Color color, float cornerRadius = 0);
// A clear box that takes pointers.
Widget<Image> TouchArea(Object& parent, std::string name, Vec2 size);
// A light box on a panel that takes pointers, such as an item on a shelf.
Widget<Image> Tile(Object& parent, Vec2 size);
// Fills its parent, dims what is behind and keeps pointers from it.
Widget<Image> Backdrop(Object& parent, std::string name, Color color = theme::kBackdrop);

// Puts a box behind a row or a column, and stretches a column's children.
Image& Ground(Widget<Layout> line, Color color, float cornerRadius, Vec2 padding);
// Padded columns on a ground, whose children are stretched to their width: the raised teal panel, the sunken card
// inside one, and the see-through plate that stands over the world.
Widget<Layout> Panel(Object& parent, float width);
Widget<Layout> Card(Object& parent);
Widget<Layout> Plate(Object& parent);

struct Dialog {
    Object& root;  // Show and hide this one.
    Widget<Layout> body;
    Widget<Label> title;
    Ref<Button> close;  // Not wired. The Escape key presses it too.
};

struct DialogOptions {
    float width = 560;
    bool closable = true;
    Icon icon;
};

// A titled panel that pops in over a backdrop, clear of the banner. It starts hidden.
Dialog Modal(Object& screen, std::string name, std::string_view title, DialogOptions options = {});
// Makes the object spring up whenever it is shown, even while the game is paused.
void PopIn(Object& object);

struct ScrollList {
    Widget<ScrollView> view;
    Widget<Layout> content;  // The view's grandchild.
};

ScrollList ScrollRow(Object& parent, Vec2 size);
ScrollList ScrollColumn(Object& parent, Vec2 size);

}  // namespace scenes
