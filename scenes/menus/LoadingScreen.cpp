/*
 * Builds the screen that covers the loading of a scene: a poster, the logo, one tip and a progress
 * bar. BuildLoadingScreen only lays these out and hands the bar to LMF_LoadingScreen, which fills
 * it. The poster is added before the column so that it lies behind.
 */
#include "engine/core/Random.h"
#include "game/ads/PanelAds.h"
#include "kit/screens/LMF_LoadingScreen.h"
#include "scenes/menus/Menus.h"
#include "scenes/menus/Poster.h"
#include "scenes/shell/Services.h"

namespace scenes {

using namespace theme;

namespace {

// Leaves the bottom corners to the rectangle ad.
constexpr float kWidth = 580;

struct Tip {
    Icon icon;
    const char *title, *text;
};

// One entry is picked at random, so each tip must make sense alone, and the array must not be
// empty.
constexpr Tip kTips[] = {
    {Icon("clipboard-check"), "Read the board", "It shows in red every rule that the guest at your desk is breaking."},
    {Icon("radioactive"), "Look closer", "The x-ray shows what a guest is hiding. Aim at the red item, and take it."},
    {Icon("briefcase"), "Scan every bag", "The scanner shows what is inside. Pull out whatever should not be there."},
    {Icon("account-card-details"), "Check the passport", "Red writing means a forgery. No tool mends that: refuse."},
    {Icon("spray"), "A little care", "Perfume clears a bad smell, and the cloth wipes a runny nose."},
    {Icon("coin"), "It pays to be thorough", "Every guest who walks in without breaking a rule earns you 100 coins."},
};

// The words grow into the width that the badge and the padding leave of the panel.
void AddTip(Object& column, const Tip& tip) {
    const auto panel = Panel(column, kWidth).Named("Tip");
    panel->padding = {kMargin, 20};
    const auto row = Row(panel, 20);
    Badge(row, tip.icon, kLightTeal, 84);
    const auto words = Column(row, 4).Grow();
    words->stretch = true;
    Text(words, tip.title, {.color = kGold, .bold = true, .align = Align::Start});
    Text(words, tip.text, {.size = kSmallText + 2, .align = Align::Start});
}

}  // namespace

void BuildLoadingScreen() {
    BringServices();
    Object& screen = Screen("LoadingScreen");
    // One ad is enough here. The banner comes when this screen goes.
    screen.Add<BannerHandler>();
    auto& loading = screen.Add<LMF_LoadingScreen>();

    Poster(screen, 170);
    const auto column = Column(screen, kMargin).Pin(Anchor::kCenter, {0, 30});
    GameLogo(column, 520);
    // The tip is chosen once, while the screen is built, and stays until the screen goes.
    AddTip(column, CosmeticRandom().Pick(kTips));

    const auto progress = Column(column, 10);
    const BarParts bar = ProgressBar(progress, {kWidth, 32});
    // Starts empty, so that the bar does not look finished before any progress is reported.
    bar.fill->fillAmount = 0;
    Text(progress, "Opening the doors...", {.size = kSmallText + 3, .bold = true, .outlined = true});
    // The whole bar and the fill inside it are separate fields, and both have to be set.
    loading.LoadingBar = bar.root;
    loading.LoadingBarFill = bar.fill;
}

}  // namespace scenes
