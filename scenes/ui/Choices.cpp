/*
 * Assembles switches, segmented choices, sliders and the cards they stand on from the boxes, lines
 * and texts of the other builders. A part that can be pressed is a clear touch area carrying the
 * component, and the pictures inside it let pointers through. The toggles get their pictures first
 * and are then turned on without a notification, so building a screen calls no handler.
 */
#include "scenes/ui/Choices.h"

#include "scenes/ui/Buttons.h"
#include "scenes/ui/Displays.h"

namespace scenes {

using namespace theme;

namespace {

constexpr float kHeight = 56;
constexpr Vec2 kSwitchSize{116, kHeight};
constexpr float kKnobSize = 42;
constexpr Color kGroove = kNight.WithAlpha(0.8f);

Widget<Image> Knob(Object& parent) {
    const auto knob = Box(parent, Vec2(kKnobSize), kWhite, Image::kRound).Named("Knob");
    knob->bottomColor = Rgb(0xf3dfb2);
    knob->shadow = {kBlack.WithAlpha(0.4f), {0, -3}, 8};
    return knob;
}

Object& SwitchPicture(Object& parent, bool on) {
    // Mirrors the offsets: when on, the word moves 19 left and the knob sits at the right end;
    // when off, both are reversed.
    const float side = on ? 1 : -1;
    const auto track = Box(parent, {}, on ? kGood.Shaded(0.8f) : kGroove, Image::kRound).Stretch({0, 2});
    if (on) track->bottomColor = kGood;
    Text(track, on ? "ON" : "OFF", {.size = 20, .color = on ? kWhite : kMuted, .bold = true})
        .Pin(Anchor::kCenter, {-19 * side, 0});
    // The track is 56 - 2 * 2 = 52 high, so a knob of 42 has 5 above and below it, the same as the
    // 5 at its end.
    Knob(track).Pin(on ? Anchor::kRight : Anchor::kLeft, {-5 * side, 0});
    return track.Named(on ? "On" : "Off");
}

Toggle& Segment(Object& row, std::string_view caption) {
    // Starts with no width of its own and grows, so the segments of a row share its width equally
    // whatever their captions.
    Toggle& toggle = TouchArea(row, std::string(caption), {0, kHeight}).Grow().Owner().Add<Toggle>();
    const auto chosen = Box(toggle.Owner(), {}, kWhite, Image::kRound).Named("On").Stretch({0, 5}).Hidden();
    const Color ink = PaintFace(*chosen, Style::Primary);
    // Comes after PaintFace, so that no shadow set there remains.
    chosen->shadow = {};
    Text(chosen, caption, {.size = 21, .color = ink, .bold = true});
    toggle.onPicture = chosen;
    toggle.offPicture = Text(toggle.Owner(), caption, {.size = 21, .color = kMuted, .bold = true});
    // The segments of one choice are tied together by naming the same row as their group.
    toggle.group = row;
    return toggle;
}

}  // namespace

SwitchParts SwitchButton(Object& parent, std::string name) {
    Object& area = TouchArea(parent, std::move(name), kSwitchSize);
    // Both pictures start active, one over the other, so the component that keeps the state has to
    // hide one.
    return {area.Add<Button>(), SwitchPicture(area, true), SwitchPicture(area, false)};
}

Widget<Toggle> ToggleSwitch(Object& parent, std::string name) {
    Object& area = TouchArea(parent, std::move(name), kSwitchSize);
    Toggle& toggle = area.Add<Toggle>();
    toggle.onPicture = SwitchPicture(area, true);
    toggle.offPicture = SwitchPicture(area, false);
    toggle.SetOnWithoutNotify(true);
    return toggle;
}

// Needs at least one caption, because the first option is turned on. With the default width and
// two captions, each segment is (360 - 2 * 5) / 2 = 175 wide.
Segments SegmentedChoice(Object& parent, std::initializer_list<std::string_view> captions, float width) {
    Segments segments{Row(parent, 0).Named("Choice").Width(width)};
    Ground(segments.root, kGroove, Image::kRound, {5, 0});
    for (const std::string_view caption : captions) segments.options.push_back(Segment(segments.root, caption));
    segments.options.front()->SetOnWithoutNotify(true);
    return segments;
}

Widget<Slider> ValueSlider(Object& parent, std::string name, float width) {
    constexpr float kTrackHeight = 16;
    Object& area = TouchArea(parent, std::move(name), {width, kHeight});
    const auto track = Box(area, {}, kGroove, Image::kRound).Named("Track").Stretch({0, (kHeight - kTrackHeight) / 2});
    // Half a knob shorter than the track at each end, so the knob's centre can reach both ends of
    // the travel without the knob leaving the track.
    const auto travel = Group(track, "Travel").Stretch({kKnobSize / 2, 0});
    const auto fill = Box(travel, {}, kGold, Image::kRound).Named("Fill").Stretch();
    // Reaches back over the 21 units that the travel leaves free, to 2 short of the track's left
    // end: 2 - 21 = -19. The fill keeps 2 clear above and below too.
    fill.Frame().SetCornerOffsets({2 - kKnobSize / 2, 2}, {0, -2});

    Slider& slider = area.Add<Slider>();
    slider.fill = fill.Frame();
    slider.handle = Knob(travel).Frame();
    return slider;
}

Widget<Layout> SettingRow(Object& parent, Icon icon, std::string_view caption) {
    const auto row = Row(parent, 14).Named(std::string(caption) + "Row");
    Ground(row, kSunken, kCardRadius, {18, 9});
    Picture(row, {icon, kGold}, 36);
    // The growing caption takes the spare width and pushes later children to the right. There is
    // spare width only where the row is wider than its contents, as in a column that stretches its
    // children.
    Text(row, caption, {.bold = true, .align = Align::Start}).Grow();
    return row;
}

}  // namespace scenes
