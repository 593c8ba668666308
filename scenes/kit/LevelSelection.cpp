/*
 * Builds the menu in front of the kit's modes: a page to choose a mode and a page to choose a
 * level, both over a view of the hotel. The pages are filled in here and handed to
 * LMF_LevelSelection, whose methods answer the buttons and switch between them. A mode card first
 * stores the name of its scene in the controller and then moves on, either to the levels or
 * straight into play. Which page comes up first depends on the mode played last.
 */
#include "kit/GameManager.h"
#include "kit/save/SaveData.h"
#include "kit/screens/LMF_LevelSelection.h"
#include "scenes/Watch.h"
#include "scenes/kit/KitScenes.h"
#include "scenes/kit/Levels.h"
#include "scenes/menus/HotelView.h"
#include "scenes/place/Place.h"
#include "scenes/shell/Services.h"
#include "scenes/ui/Builders.h"

namespace scenes {

using namespace theme;

namespace {

// The highlight's corners use the sum of the two, 31, so that its frame runs parallel to the
// tile's rounded edge.
constexpr float kTileRadius = 22, kHighlightMargin = 9;

// A panel over the barely dimmed hotel, with a back button in the window's corner.
std::pair<Dialog, SceneEvent<>&> AddPage(Object& screen, std::string name, std::string_view title, float width) {
    // The dialog has no close button of its own; the back button in the corner takes its place.
    // Its click event is returned by reference, so each page can wire its own way back.
    const Dialog page = Modal(screen, std::move(name), title, {.width = width, .closable = false});
    page.root.Get<Image>()->color = kNight.WithAlpha(0.1f);
    page.body->spacing = kButtonGap;
    const auto back = IconButton(page.root, "Back", Icon("arrow-left")).Pin(Anchor::kTopLeft, {kMargin, -kMargin});
    back->shortcut = Key::Escape;
    return {page, back->onClick};
}

// The number is left blank here, and the two badges look after themselves. The lock follows the
// button's interactable flag, so whatever unlocks the level needs to change nothing else.
void AddLevelTile(Object& grid, int level) {
    const auto tile = Box(grid, {124, 104}, kWhite, kTileRadius);
    const Color ink = PaintFace(*tile, Style::Secondary);
    const Ref<Button> button = tile.Owner().Add<Button>();
    Text(tile, "", {.size = 52, .color = ink, .bold = true});
    ShowWhile(tile, Picture(tile, {Icon("lock"), kCream}, 48).Named("Lock"),
              [button] { return !button->interactable; });
    // The saved level is the one reached, not the last one won: at 4, the tiles 1 to 3 carry the
    // check and tile 4 does not.
    ShowWhile(tile, Badge(tile, Icon("check"), kGood, 30).Named("Won").Pin(Anchor::kBottomRight, {-6, 6}),
              [level] { return level < SaveData::Instance().Level; });
}

void AddLevelPage(Object& screen, LMF_LevelSelection& selection) {
    const auto [page, back] = AddPage(screen, "ChapterSelec", "Choose a level", 790);
    back.Wire(selection, &LMF_LevelSelection::ButtonPressed).Wire(selection, &LMF_LevelSelection::BackFromChapSelec);
    selection.ChapterSelec = page.root;

    selection.LevelsPanel = Grid(page.body, 5, 26);
    // Tiles and infos are added in one pass, so that both follow the order of kLevels and a tile's
    // position finds its text.
    for (int level = 1; const LevelPlan& plan : kLevels) {
        AddLevelTile(*selection.LevelsPanel, level++);
        selection.LevelInfo.push_back(Brief(plan.name, plan.brief));
    }
    const auto highlight = Box(page.body, {}, kClear, kTileRadius + kHighlightMargin).Named("Highlight").Stretch();
    highlight->borderWidth = 5;
    highlight->borderColor = kGold;
    selection.HighlightState = highlight.Frame();
    // The same margin goes into the corner radius above. Change it through the constant, or the
    // frame and the tile no longer fit.
    selection.HighlightOffset = kHighlightMargin;

    Gap(page.body, 0);
    const auto foot = Row(page.body, kButtonGap);
    const auto info = Card(foot).Grow().Height(124);
    selection.InfoPanel = info;
    selection.InfoText = Text(info, "", {.size = 22, .align = Align::Start});
    selection.EnableLevelInfo = true;
    const auto play = TextButton(foot, "Play", {.icon = Icon("play"), .keyHint = "Enter", .height = 96});
    play->onClick.Wire(selection, &LMF_LevelSelection::NextButton);
    play->shortcut = Key::Enter;
}

// The whole card is the button. Its event is returned so that the caller can chain the steps of
// the mode onto it.
SceneEvent<>& AddModeCard(Object& row, std::string_view name, Icon icon, Color color, std::string_view text) {
    const auto card = Column(row, 10).Named(std::string(name)).Size({256, 310});
    const Color ink = PaintFace(Ground(card, kWhite, kTileRadius, {20, 28}), Style::Secondary);
    card->alignY = Align::Start;
    const auto badge = Badge(Row(card), icon, color, 120);
    badge->borderWidth = 4;
    badge->borderColor = kCream;
    Title(card, name);
    Text(card, text, {.size = 21, .color = ink});
    return card.Owner().Add<Button>().onClick;
}

void AddModePage(Object& screen, LMF_LevelSelection& selection) {
    const auto [page, back] = AddPage(screen, "ModeSelec", "Choose a mode", 876);
    back.Wire(selection, &LMF_LevelSelection::BackButton);
    selection.ModeSelec = page.root;

    // Makes the step that stores a scene's name. It keeps the bare pointer, which is fine for the
    // constants of KitScenes.h but not for a temporary string.
    const auto playIn = [controller = Ref(selection)](const char* scene) {
        return [controller, scene] { controller->GamePlayScene = scene; };
    };
    const auto cards = Row(page.body, kButtonGap);
    // Unlike the other two cards, this one leads to the level page and not to NextButton, since a
    // level has to be chosen first. On each card the scene's name is wired ahead of the step that
    // moves on, so that it is in place by then.
    AddModeCard(cards, "Levels", Icon("flag-checkered"), kGood, "Ten shifts against the clock.")
        .Wire(playIn(kLevelScene))
        .Wire(selection, &LMF_LevelSelection::ButtonPressed)
        .Wire(selection, &LMF_LevelSelection::OnChapterSelection)
        .Wire(selection, &LMF_LevelSelection::CallingAd);
    AddModeCard(cards, "Survival", Icon("shield"), kBad, "Hold the door until the time is up.")
        .Wire(playIn(kSurvivalScene))
        .Wire(selection, &LMF_LevelSelection::NextButton);
    AddModeCard(cards, "Sandbox", Icon("weather-sunny"), kGold.Shaded(0.92f), "A day of odd jobs, at your own pace.")
        .Wire(playIn(kSandboxScene))
        .Wire(selection, &LMF_LevelSelection::NextButton);
}

}  // namespace

// Both pages have to be built before the closing step picks one of them, since the controller's
// methods work on the panels stored in it.
void BuildLevelSelection() {
    BringServices();
    BuildHotelView({kPostcardEye, kPostcardTarget, kPostcardFieldOfView, 4});
    Object& screen = Screen("LevelSelection");
    auto& selection = screen.Add<LMF_LevelSelection>();
    selection.EnableLoadingScreen = false;
    selection.NextScene = Scenes::GamePlay;
    // The level page can open without a mode card having been clicked, namely on the way back from
    // a level. Play must find a scene name then too.
    selection.GamePlayScene = kLevelScene;
    AddLevelPage(screen, selection);
    AddModePage(screen, selection);

    // Whoever comes back from another mode finds the choice of modes.
    Once(
        screen, [] { return true; },
        [controller = Ref(selection)] {
            // The mode is read from the GameManager, where the last mode scene has left it. After
            // a level the player lands among the levels, otherwise among the modes.
            if (GameManager::Instance().CurrentGameMode == GameMode::LevelMode) return controller->OnChapterSelection();
            controller->BackFromChapSelec();
        });
}

}  // namespace scenes
