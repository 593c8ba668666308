/*
 * Builds the buttons and on-screen controls from a few shared pieces. PaintFace gives a face its
 * look and returns the matching ink, so it has to run before the icon and caption are made.
 * RoundFace builds the whole look of a round button, and IconButton and KeyButton differ only in
 * the component they add to it. The stick has its own colours and uses no Style.
 */
#include "scenes/ui/Buttons.h"

#include "scenes/ui/Displays.h"

namespace scenes {

using namespace theme;

namespace {

// The face shades from top to bottom, the lip is the edge that shows beneath it, and the ink is
// for whatever lies on the face.
struct Paint {
    Color top, bottom, lip, ink;
};

// In the order of Style.
constexpr Paint kPaints[] = {
    {Rgb(0xffdc66), Rgb(0xf9ae24), Rgb(0xb46f0c), kInk},
    {Rgb(0x35a9b1), Rgb(0x1e808c), Rgb(0x08323b), kCream},
    {Rgb(0x58cf6c), Rgb(0x2aa24a), Rgb(0x176c30), kWhite},
    {Rgb(0xf9705f), Rgb(0xdb3c3a), Rgb(0x931f26), kWhite},
};

constexpr float kLip = 5;

// An empty key means no hint, so callers can pass their option on unchecked.
void HintKey(Object& button, std::string_view key, Vec2 offset) {
    if (!key.empty()) KeyCap(button, key).CenterOn(Anchor::kTopRight, offset);
}

Object& RoundFace(Object& parent, std::string name, Sprite sprite, const IconButtonOptions& options) {
    const auto face = Box(parent, Vec2(options.size), kWhite, Image::kRound).Named(std::move(name));
    const Color ink = PaintFace(*face, options.style);
    face->sprite = Inked(std::move(sprite), ink);
    face->spriteInset = options.size * 0.2f;
    // The caption's centre lies 20 below the face: 5 for the lip and 15 more to clear it.
    if (!options.caption.empty()) {
        Text(face, options.caption, {.size = kSmallText + 1, .bold = true, .outlined = true})
            .Named("Caption")
            .CenterOn(Anchor::kBottom, {0, -kLip - 15});
    }
    // A round face does not fill the corners of its box, so the hint moves inwards as the button
    // grows. At size 50 the offset is 0, and at 100 it is -10 on both axes.
    HintKey(face, options.keyHint, Vec2(10 - 0.2f * options.size));
    return face;
}

}  // namespace

Color PaintFace(Image& face, Style style) {
    // The style is used directly as an index, so a new Style needs its entry at the same position
    // in kPaints, or this reads the wrong paint or past the end.
    const Paint& paint = kPaints[static_cast<int>(style)];
    face.color = paint.top;
    face.bottomColor = paint.bottom;
    face.borderWidth = 2;
    face.borderColor = kWhite.WithAlpha(0.24f);
    face.shadow = {paint.lip, {0, -kLip}};
    face.raycastTarget = face.hidesChildren = true;
    return paint.ink;
}

Widget<Button> TextButton(Object& parent, std::string_view caption, TextButtonOptions options) {
    // All the measures below are for a button of height kFinger and grow with it: at twice that
    // height the icon goes from 36 to 72. The width is left to the row.
    const float scale = options.height / kFinger;
    const auto row = Row(parent, 10 * scale).Named(std::string(caption)).Height(options.height);
    const Color ink = PaintFace(Ground(row, kWhite, 20 * scale, {32 * scale, 0}), options.style);
    if (options.icon) Picture(row, Inked(options.icon, ink), 36 * scale);
    Text(row, caption, {.size = kButtonText * scale, .color = ink, .bold = true}).Named("Caption");
    HintKey(row, options.keyHint, {-16, 0});
    return row.Owner().Add<Button>();
}

Widget<Button> IconButton(Object& parent, std::string name, Sprite sprite, IconButtonOptions options) {
    return RoundFace(parent, std::move(name), std::move(sprite), options).Add<Button>();
}

Widget<OnScreenKey> KeyButton(Object& parent, std::string name, Sprite sprite, Key key, IconButtonOptions options) {
    OnScreenKey& control = RoundFace(parent, std::move(name), std::move(sprite), options).Add<OnScreenKey>();
    control.key = key;
    return control;
}

// The parts are fractions of the size, so the stick keeps its proportions. At 200 the knob is 88
// across and the range is 68.
Widget<OnScreenStick> Stick(Object& parent, float size) {
    const auto base = Box(parent, Vec2(size), kNight.WithAlpha(0.32f), Image::kRound).Named("Stick");
    base->borderWidth = 3;
    base->borderColor = kCream.WithAlpha(0.45f);
    base->raycastTarget = base->hidesChildren = true;
    const auto knob = Box(base, Vec2(size * 0.44f), kCream.WithAlpha(0.9f), Image::kRound).Named("Knob");
    knob->sprite = {Icon("cursor-move"), kTeal};
    knob->spriteInset = size * 0.1f;

    OnScreenStick& stick = base.Owner().Add<OnScreenStick>();
    stick.knob = knob;
    stick.range = size * 0.34f;
    return stick;
}

}  // namespace scenes
