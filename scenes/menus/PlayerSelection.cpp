/*
 * Builds the scene where the player picks an officer and a kind of shift. Officers makes the list
 * of people with their prices and models, and LMF_PlayerSelection goes through it with the arrows,
 * using the widgets stored in its SelectionUI. Start reads the mode from the toggles, sets it and
 * moves on to the game, while Back belongs to the way to the main menu. The tick and the lock in
 * the officer's panel decide nothing: they follow what is shown or hidden beside them.
 */
#include "art/people/Staff.h"
#include "engine/ui/Canvas.h"
#include "kit/screens/LMF_PlayerSelection.h"
#include "scenes/Watch.h"
#include "scenes/menus/HotelView.h"
#include "scenes/menus/Menus.h"
#include "scenes/menus/Poster.h"
#include "scenes/shell/Services.h"

namespace scenes {

using namespace theme;

namespace {

// Both ends of the shot are measured from this spot, so moving the officers takes the camera
// along.
constexpr Vec3 kOfficerSpot{3, 0, 4.05f};
// The camera stands about 3.5 away, from offsets of 3.1 and 1.65, and almost level with its
// target: 1.05 high against 1.02.
constexpr Shot kShot{kOfficerSpot + Vec3(-3.1f, 1.05f, -1.65f), kOfficerSpot + kUp * 1.02f, 43, 7};
constexpr float kPanelWidth = 356, kPanelHeight = 420;

// The order is that of the numbers in Attributes: 60, 45 and 55 of the first officer are keen eye,
// charm and patience. AddAttributes makes one bar for each entry here, so a new name needs a new
// number for each officer too.
constexpr std::pair<Icon, const char*> kAttributes[] = {
    {Icon("eye"), "Keen eye"}, {Icon("heart"), "Charm"}, {Icon("timer-sand"), "Patience"}};

// The level and the day in the third officer's text are plain words. They must be changed together
// with LevelRequired and with the order of the daily rewards.
std::vector<PlayerAttributes> Officers() {
    std::vector<PlayerAttributes> officers{
        {.PlayerName = kOfficerNames[0], .Attributes = {60, 45, 55}},
        {.PlayerName = kOfficerNames[1],
         .PlayerInfo = "Hire her with coins.",
         .Attributes = {85, 80, 50},
         .PurchaseType = ItemPurchaseTypes::VirtualItem,
         .VirtualItemPrice = 500},
        {.PlayerName = kOfficerNames[2],
         .PlayerInfo = "Joins you at level 2.\nThe daily reward of day 3 takes you there.",
         .Attributes = {90, 70, 100},
         .PurchaseType = ItemPurchaseTypes::LevelBased,
         .LevelRequired = 2}};
    // The loop runs to the art's count, so the list above needs at least that many entries. The
    // index also picks the model, which ties names to looks by their order. The models share one
    // spot, so no more than one should show at a time.
    for (int index = 0; index < art::kOfficerCount; ++index) {
        Object& model = Object::Create(officers[index].PlayerName, kOfficerSpot, kUp * 246.f);
        art::BuildOfficer(model, index);
        PopIn(model);
        officers[index].PlayerObject = model;
    }
    return officers;
}

// The side is -1 for the left and 1 for the right. Half the reference width, less the margin and
// half the panel, 178, puts the outer edge one margin inside the reference canvas. As the panel is
// pinned to the centre, it stays near the officer on a wider screen.
Widget<Layout> SidePanel(Object& screen, float side) {
    const float x = side * (Canvas::kReferenceSize.x / 2 - kMargin - kPanelWidth / 2);
    const auto panel = Panel(screen, kPanelWidth).Height(kPanelHeight).Pin(Anchor::kCenter, {x, -10});
    panel->padding = {20, 22};
    panel->spacing = 12;
    return panel;
}

void AddAttributes(Object& panel, Selection_UI& ui) {
    const auto card = Card(panel);
    card->spacing = 14;
    card->padding = {14, 16};
    for (const auto& [icon, name] : kAttributes) {
        const auto row = Row(card, 8);
        Picture(row, {icon, kGold}, 28);
        Text(row, name, {.size = kSmallText + 1, .bold = true, .align = Align::Start}).Grow();
        ui.AtrributeFillBars.push_back(ProgressBar(row, {150, 24}).fill);
    }
}

void AddOfficerPanel(Object& screen, Selection_UI& ui) {
    const auto panel = SidePanel(screen, -1);
    ui.PlayerName = Title(panel, "");
    AddAttributes(panel, ui);

    const auto status = Area(panel, "Status", {}).Grow();
    const auto open = Column(status, 8).Named("Ready");
    Badge(open, Icon("check"), kGood, 64);
    Text(open, "Ready for duty", {.bold = true});

    const auto closed = Column(status, 12).Named("PlayerInfo").Width(kPanelWidth - 40);
    const auto lock = Badge(closed, Icon("lock"), kLightTeal, 56);
    ui.PlayerInfoObject = closed;
    ui.PlayerInfoText = Text(closed, "", {.size = kSmallText + 2}).Width(kPanelWidth - 60);
    const auto hire = TextButton(closed, "Hire", {.style = Style::Good}).Width(kPanelWidth - 40);
    Gap(hire, 4);
    Picture(hire, kCoinSprite, 38);
    ui.PurchaseAmount_Virtual = Text(hire, "", {.size = kButtonText, .color = kWhite, .bold = true});
    ui.PurchaseButton_Virtual = hire;

    // Either the tick or the info block shows, as the tick watches that block's own switch.
    ShowWhile(panel, open, [closed = ui.PlayerInfoObject] { return !closed->IsActiveSelf(); });
    // The lock fills in where the info block has no hire button to show, as for an officer who is
    // opened by level and not by coins.
    ShowWhile(panel, lock, [hire = Ref<Object>(hire)] { return !hire->IsActiveSelf(); });
}

Toggle& AddMode(Object& modes, const char* name, Icon icon, Color color, const char* rule) {
    const auto tile = Tile(modes, {0, 0}).Named(name).Grow();
    auto& toggle = tile.Owner().Add<Toggle>();
    // The shared group ties the modes together, so that choosing one turns the other off.
    toggle.group = modes;
    const auto chosen = Box(tile, {}, kGold.WithAlpha(0.14f), kCardRadius).Stretch();
    chosen->borderWidth = 4;
    chosen->borderColor = kGold;
    Badge(chosen, Icon("check"), kGood, 34).CenterOn(Anchor::kTopRight, {-8, -8});
    toggle.onPicture = chosen;

    Badge(tile, icon, color, 62).Pin(Anchor::kLeft, {14, 0});
    // The badge takes 14 to 76 and the words 90 to 306, inside the 316 that the panel's padding
    // leaves. Wider words would run over the edge.
    const auto words = Column(tile, 2).Width(216).Pin(Anchor::kLeft, {90, 0});
    words->stretch = true;
    Text(words, name, {.bold = true, .align = Align::Start});
    Text(words, rule, {.size = kSmallText - 1, .align = Align::Start});
    return toggle;
}

void AddModePanel(Object& screen, LMF_PlayerSelection& selection) {
    const auto panel = SidePanel(screen, 1);
    Title(panel, "Your shift");
    const auto modes = Column(panel, 12).Named("Modes").Grow();
    modes->stretch = true;
    Toggle& classic = AddMode(modes, "Classic", Icon("coffee"), kLightTeal, "Take your time.\nMistakes cost nothing.");
    Toggle& challenging = AddMode(modes, "Challenging", Icon("fire"), kBad, "Three wrong admissions end the shift.");
    // Set without notice and before the handlers are wired, so that opening the screen does not
    // count as a press.
    classic.SetOnWithoutNotify(true);
    for (Toggle* mode : {&classic, &challenging}) {
        mode->onValueChanged.Wire([selection = Ref(selection)](bool chosen) {
            // A change of mode concerns two toggles, one going off and one going on. Only the one
            // going on counts as a press.
            if (chosen) selection->ButtonPressed();
        });
    }

    const auto start = TextButton(panel, "Start", {.icon = Icon("play"), .height = 80});
    start->shortcut = Key::Enter;
    start->onClick.Wire([selection = Ref(selection), classic = Ref(classic)] {
        // Only the classic toggle is asked: if it is off, the shift is challenging. The mode has
        // to be set before NextButton leads away from this scene.
        classic->IsOn() ? selection->ClassicMode() : selection->ChallengingMode();
        // Only the way on needs the loading screen: the way back is short.
        selection->EnableLoadingScreen = true;
        selection->NextButton();
    });
    selection.SelectionUI.PlayLevel = start;
}

void AddArrows(Object& screen, LMF_PlayerSelection& selection) {
    // Side -1 puts the arrow 200 to the left of the centre and 1 to the right. The -10 keeps it
    // level with the side panels.
    const auto arrow = [&](const char* name, Icon icon, float side, Key key, void (LMF_PlayerSelection::*select)()) {
        const auto button =
            IconButton(screen, name, icon, {.style = Style::Primary}).Pin(Anchor::kCenter, {side * 200, -10});
        button->onClick.Wire(selection, select);
        button->shortcut = key;
        return button;
    };
    Selection_UI& ui = selection.SelectionUI;
    ui.PreviousPlayer = arrow("Previous", Icon("chevron-left"), -1, Key::Left, &LMF_PlayerSelection::SelectPrevious);
    ui.NextPlayer = arrow("Next", Icon("chevron-right"), 1, Key::Right, &LMF_PlayerSelection::SelectNext);
}

void AddTopBar(Object& screen, LMF_PlayerSelection& selection) {
    // Fades from dark at the top to nothing, which keeps the title readable over the hotel. It is
    // added first so that it lies behind the row.
    Box(screen, {4000, 190}, kNight.WithAlpha(0.75f)).Pin(Anchor::kTop)->bottomColor = kNight.WithAlpha(0);
    const auto row = Row(screen, 20).Pin(Anchor::kTopLeft, {kMargin, -kMargin});
    const auto back = IconButton(row, "Back", Icon("arrow-left"));
    back->onClick.Wire(selection, &LMF_PlayerSelection::BackButton);
    back->shortcut = Key::Escape;
    Text(row, "Choose your officer", {.size = kTitleText, .bold = true, .outlined = true});

    // The amount starts empty and is left to the selection to fill, unlike the main menu's
    // BalanceChip, which follows the save by itself.
    const ChipParts coins = Chip(screen, kCoinSprite, "");
    coins.root.Named("Coins").Pin(Anchor::kTopRight, {-kMargin, -kMargin - 10});
    selection.SelectionUI.CoinsAmount = coins.amount;
}

}  // namespace

void BuildPlayerSelection() {
    auto& selection = Object::Create("PlayerSelection").Add<LMF_PlayerSelection>();
    selection.PreviousScene = Scenes::MainMenu;
    selection.NextScene = Scenes::GamePlay;
    // This also creates the officers' models in the scene, not just the list.
    selection.Players = Officers();
    BringServices();
    BuildHotelView(kShot);

    Object& screen = Screen("SelectionScreen");
    AddTopBar(screen, selection);
    AddOfficerPanel(screen, selection.SelectionUI);
    AddModePanel(screen, selection);
    AddArrows(screen, selection);
}

}  // namespace scenes
