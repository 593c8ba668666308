/*
 * Draws the flat poster behind a screen, and makes the logo and the balance chip that the menus
 * share. Poster adds its layers from back to front, which are the sky, the turning rays, a far
 * skyline, a nearer one and the dusk at the foot, so the order of its calls is the depth of the
 * picture.
 */
#include "scenes/menus/Poster.h"

#include "art/brand/Logos.h"
#include "scenes/Sway.h"
#include "scenes/Watch.h"

namespace scenes {

using namespace theme;

namespace {

constexpr float kWindowPitch = 24;

void AddHouse(Object& row, Vec2 size, Color color, Color light) {
    const auto house = Box(row, size, color, 4).Named("House");
    // Cut to whole windows: a house of 92 by 128 gets 76 / 24, so 3 columns, and 112 / 24, so 4
    // rows.
    const glm::ivec2 windows = (size - 16.f) / kWindowPitch;
    for (int i = 0; i < windows.x * windows.y; ++i) {
        // A fixed pattern that looks random but is the same at each build. At height 128, window 0
        // gives 2 and is lit, and window 1 gives 4 and stays dark.
        const bool isLit = (i * i + i + static_cast<int>(size.y)) % 7 < 3;
        // Centres the columns: three of them stand at -1, 0 and 1.
        const Vec2 cell(i % windows.x - (windows.x - 1) / 2.f, -(i / windows.x) - 0.7f);
        if (isLit) Box(house, {10, 13}, light, 2).Pin(Anchor::kTop, cell * kWindowPitch);
    }
}

// Wider than any window.
void AddSkyline(Object& screen, int houses, float height, Color color, Color light) {
    const auto row = Row(screen, -2).Named("Skyline").Pin(Anchor::kBottom, {0, -4});
    row->alignY = Align::End;
    for (int i = 0; i < houses; ++i) {
        // The last term raises the houses by 0.05 for each step from the middle, which leaves a
        // valley there. The height also shifts the wave, so the two rows differ.
        const float rise = 1 + 0.3f * std::sin(2.3f * i + height) + 0.05f * std::abs(i - houses / 2);
        AddHouse(row, {92 + 26 * std::sin(1.7f * i), height * rise}, color, light);
    }
}

}  // namespace

void Poster(Object& screen, float raysHeight) {
    Backdrop(screen, "Sky", kDeepTeal)->bottomColor = kTeal;
    const auto rays = Picture(screen, art::Sunburst(), 1500).Named("Rays").Pin(Anchor::kCenter, {0, raysHeight});
    rays->color = Rgb(0x55d6d0).WithAlpha(0.5f);
    TweenAnimation& turn = Sway(rays, 120);
    // A whole turn at an even speed ends where it began, so the restart does not show.
    turn.spinDegrees = {0, 0, -360};
    turn.ease = Ease::Linear;
    turn.loopStyle = LoopStyle::Restart;

    AddSkyline(screen, 22, 128, Lerp(kDeepTeal, kTeal, 0.3f), kLightTeal.WithAlpha(0.3f));
    AddSkyline(screen, 23, 76, Lerp(kNight, kDeepTeal, 0.4f), kGold.WithAlpha(0.55f));
    Box(screen, {4000, 130}, kNight.WithAlpha(0)).Named("Dusk").Pin(Anchor::kBottom)->bottomColor = kNight;
}

Widget<Image> GameLogo(Object& parent, float width) {
    const Bitmap& pixels = art::GameLogo()->Pixels();
    // The height follows from the picture's own proportions: 1000 by 400 pixels at width 500 would
    // give 200.
    return Picture(parent, art::GameLogo(), width).Named("Logo").Height(width * pixels.height / pixels.width);
}

Widget<Layout> BalanceChip(Object& parent, Sprite sprite, int SaveData::*balance) {
    const ChipParts chip = Chip(parent, std::move(sprite), "");
    // The hotel's front is too busy to show through.
    chip.root.Owner().Get<Image>()->color = theme::kDeepTeal;
    // The label starts empty and gets its text from this watcher, so a change of the save reaches
    // the chip without a call from whoever made it.
    Follow(
        chip.root, [balance] { return SaveData::Instance().*balance; },
        [label = Ref<Label>(chip.amount)](int amount) { label->SetText(std::to_string(amount)); });
    return chip.root;
}

}  // namespace scenes
