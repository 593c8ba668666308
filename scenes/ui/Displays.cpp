/*
 * Builds the texts, pictures, chips, bars and spinners that show something and take no input.
 * Nearly everything here rests on Text, Box or a line from the panel builders, then adjusts what
 * that returned, so later assignments deliberately replace earlier defaults. Parts that change
 * while the game runs, such as a chip's amount or a bar's fill, are handed back beside the root.
 */
#include "scenes/ui/Displays.h"

#include <algorithm>

#include "engine/animation/TweenAnimation.h"
#include "engine/render/SoftDot.h"

namespace scenes {

using namespace theme;

namespace {

// Icons that are drawn with a thin line, and would look faint beside a bold caption.
constexpr std::string_view kThinIcons[] = {"arrow-left", "arrow-right", "check",   "chevron-left", "chevron-right",
                                           "close",      "plus",        "refresh", "replay"};

}  // namespace

Widget<Label> Text(Object& parent, std::string_view text, TextOptions options) {
    const auto frame = Area(parent, "Text", {});
    // Lets the frame follow the text. Width and Height on the returned widget each clear one of
    // these flags, which is how a caller fixes a size.
    frame->fitWidth = frame->fitHeight = true;
    Label& label = frame.Owner().Add<Label>();
    label.SetText(text);
    label.color = options.color;
    label.style = {.size = options.size, .bold = options.bold, .align = options.align};
    // The outline grows with the letters: text of size 44 gets an outline of 4.
    label.outlineWidth = options.outlined ? options.size / 11 : 0;
    label.outlineColor = kNight;
    return label;
}

Widget<Label> Title(Object& parent, std::string_view text) {
    return Text(parent, text, {.size = kTitleText, .bold = true}).Named("Title");
}

Widget<Label> Note(Object& parent, std::string_view text) {
    return Text(parent, text, {.size = kSmallText, .color = kMuted});
}

// Works on its own copy of the sprite. Only an icon that is still white takes the ink, so textures
// and icons with a colour of their own keep theirs, while the weight goes by the icon's name
// alone.
Sprite Inked(Sprite sprite, Color ink) {
    if (sprite.icon && sprite.color == kWhite) sprite.color = ink;
    if (std::ranges::count(kThinIcons, sprite.icon.Name()) > 0) sprite.weight = 0.026f;
    return sprite;
}

Widget<Image> Picture(Object& parent, Sprite sprite, float size) {
    const auto picture = Box(parent, Vec2(size), kWhite).Named("Picture");
    picture->sprite = std::move(sprite);
    return picture;
}

Widget<Image> Badge(Object& parent, Icon icon, Color color, float size) {
    const auto badge = Box(parent, Vec2(size), Lerp(color, kWhite, 0.12f), Image::kRound).Named("Badge");
    badge->bottomColor = color.Shaded(0.85f);
    badge->sprite = Inked(icon, kCream);
    // In proportion to the disc: a badge of 100 insets its icon by 19.
    badge->spriteInset = size * 0.19f;
    return badge;
}

Widget<Image> Glow(Object& parent, float size, Color color) {
    const auto glow = Picture(parent, SoftDot(), size).Named("Glow");
    // Replaces the white that Picture gives its box.
    glow->color = color;
    return glow;
}

Widget<Layout> KeyCap(Object& parent, std::string_view key) {
    const auto cap = Row(parent).Named("Key").Height(28);
    Image& face = Ground(cap, kCream, 8, {9, 0});
    face.shadow = {Rgb(0xa8946a), {0, -3}};
    // Ground does not turn this off, and a hint that took pointers would keep them from the button
    // it stands on.
    face.raycastTarget = false;
    Text(cap, key, {.size = 17, .color = kInk, .bold = true});
    return cap;
}

// Starts from a Plate for its glass and border, and then undoes what makes that a column. The
// kind, stretch and padding must be set after Plate, which sets them for itself.
ChipParts Chip(Object& parent, Sprite sprite, std::string_view amount) {
    const auto chip = Plate(parent).Named("Chip").Height(52);
    chip->kind = Layout::Kind::Row;
    chip->stretch = false;
    chip->padding = {8, 0};
    chip.Owner().Get<Image>()->cornerRadius = Image::kRound;
    Picture(chip, std::move(sprite), 38);
    const auto label = Text(chip, amount, {.size = 26, .bold = true}).Named("Amount");
    // Extra room after the number, since the round end curves in beside it.
    Gap(chip, 4);
    return {chip, label};
}

BarParts ProgressBar(Object& parent, Vec2 size, Color color) {
    const auto track = Box(parent, size, kGlass, Image::kRound).Named("ProgressBar");
    // The margin follows the bar's height: 26 / 7 leaves about 3.7 of the track showing around the
    // fill.
    const auto fill = Box(track, {}, Lerp(color, kWhite, 0.3f), Image::kRound).Named("Fill").Stretch(Vec2(size.y / 7));
    fill->bottomColor = color.Shaded(0.92f);
    return {track, fill};
}

Widget<RectTransform> Spinner(Object& parent, float size) {
    constexpr int kDots = 8;
    const auto spinner = Area(parent, "Spinner", Vec2(size));
    for (int dot = 0; dot < kDots; ++dot) {
        // Runs from 1/8 to 1, so that the dots grow and brighten along the circle. The angle falls
        // from -45 to -360 degrees, the same way as the spin, which puts the brightest dot in
        // front.
        const float lead = (dot + 1.f) / kDots, angle = -2 * kPi * lead;
        // The centres lie at 0.39 of the size and the largest dot has a radius of 0.11, so the
        // ring just fits the square: 0.39 + 0.11 = 0.5.
        Box(spinner, Vec2(size * Lerp(0.1f, 0.22f, lead)), kGold.WithAlpha(Lerp(0.2f, 1.f, lead)), Image::kRound)
            .Pin(Anchor::kCenter, Vec2(std::cos(angle), std::sin(angle)) * size * 0.39f);
    }
    TweenAnimation& turn = spinner.Owner().Add<TweenAnimation>();
    turn.spinDegrees = {0, 0, -360};
    // An even speed hides the seam between one full turn and the next.
    turn.ease = Ease::Linear;
    turn.loops = Tween::kForever;
    turn.inRealTime = turn.playWhileShown = true;
    return spinner;
}

}  // namespace scenes
