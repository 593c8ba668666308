/*
 * Builds the main menu over the living hotel: the play column on the left, the balances and
 * settings at the top right, the exit dialog on a screen of its own, and the requests for the
 * spotlight. Clicks are mostly wired to methods of LMF_MainMenu, and the widgets that it must
 * reach itself are stored in its MainMenuUI. BuildMainMenu brings the daily rewards before the
 * widgets, because the reward button works on that system's instance. It makes the exit dialog
 * before the spotlight's subscription, which asks whether that dialog is open.
 */
#include "game/ads/PanelAds.h"
#include "kit/rewards/DailyRewardSystem.h"
#include "kit/save/SaveData.h"
#include "kit/screens/LMF_MainMenu.h"
#include "mediation/Vantorra.h"
#include "mediation/VantorraEvents.h"
#include "mediation/crosspromo/VT_SpotlightAd.h"
#include "scenes/Sway.h"
#include "scenes/Watch.h"
#include "scenes/menus/DailyReward.h"
#include "scenes/menus/HotelView.h"
#include "scenes/menus/Menus.h"
#include "scenes/menus/Poster.h"
#include "scenes/shell/Services.h"

namespace scenes {

using namespace theme;
using namespace TamselGames::Vantorra;

namespace {

// The camera stands 5.8 before the target along z and 0.6 below it, so it looks slightly upwards.
constexpr Shot kShot{{-2.1f, 1.35f, -4.3f}, {-1.4f, 1.95f, 1.5f}, 53, 5};
// Shared by the play button and the row under it, so that their edges line up.
constexpr float kColumnWidth = 400;

// The balance is a pointer to a member of SaveData, so the same code serves coins and gems: the
// chip reads whichever field it is given. The plus button leads to the same store for both.
void AddBalance(Object& row, const char* name, Sprite sprite, int SaveData::*balance, LMF_MainMenu& menu) {
    IconButton(BalanceChip(row, std::move(sprite), balance).Named(name), "Get more", Icon("plus"),
               {.style = Style::Good, .size = 38})
        ->onClick.Wire(menu, &LMF_MainMenu::OpenGameStore);
}

void AddTopBar(Object& screen, LMF_MainMenu& menu) {
    const auto row = Row(screen, 14).Pin(Anchor::kTopRight, {-kMargin, -kMargin});
    AddBalance(row, "Coins", kCoinSprite, &SaveData::Coins, menu);
    AddBalance(row, "Gems", kGemSprite, &SaveData::Gems, menu);
    IconButton(row, "Settings", Icon("settings"))->onClick.Wire(menu, &LMF_MainMenu::OpenSettingsScreen);
    const auto exit = IconButton(row, "Exit", Icon("power"), {.style = Style::Bad});
    exit->onClick.Wire(menu, &LMF_MainMenu::OpenExitScreen);
    // Escape opens the question and does not leave the game at once: ExitGame is wired to the
    // dialog's Leave button.
    exit->shortcut = Key::Escape;
}

// The click and the badge both look the reward system up at the moment they run and use it without
// a check, so BringDailyReward must have been called by then.
void AddRewardButton(Object& row, LMF_MainMenu& menu) {
    const auto button = TextButton(row, "Daily", {.style = Style::Secondary, .icon = Icon("gift")}).Grow();
    button->onClick.Wire(menu, &LMF_MainMenu::ButtonPressed).Wire([] {
        DailyRewardSystem::Instance()->ShowRewardPanel(true, false, false);
    });
    const Ref<Object> ready = Badge(button, Icon("exclamation"), kBad, 34).CenterOn(Anchor::kTopRight, {-8, -6});
    Sway(*ready, 0.5f).scale = Vec3(1.2f);
    ShowWhile(button, *ready, [] { return DailyRewardSystem::Instance()->IsRewardReady; });
}

void AddLinks(Object& column, LMF_MainMenu& menu) {
    const auto row = Row(column, 42);
    // Gives back the button's object, so that the caller can store it in MainMenuUI. Of the four
    // links made with it, Privacy is the one that is not stored.
    const auto link = [&](const char* name, Icon icon, void (LMF_MainMenu::*open)()) -> Object& {
        const auto button = IconButton(row, name, icon, {.size = 62, .caption = name});
        button->onClick.Wire(menu, open);
        return button;
    };
    menu.MainMenuUI.RateUs = link("Rate", Icon("star"), &LMF_MainMenu::RateGame);
    menu.MainMenuUI.Share = link("Share", Icon("share-variant"), &LMF_MainMenu::ShareGame);
    menu.MainMenuUI.MoreGames = link("More", Icon("gamepad-variant"), &LMF_MainMenu::OpenMoreGames);
    link("Privacy", Icon("security"), &LMF_MainMenu::PrivacyDialogue);
    // For testers: a build for the store hides it.
    const auto reset =
        IconButton(row, "Reset", Icon("delete-forever"), {.style = Style::Bad, .size = 62, .caption = "Reset"});
    reset->onClick.Wire(menu, &LMF_MainMenu::ButtonPressed).Wire(menu, &LMF_MainMenu::ResetGame);
    menu.MainMenuUI.Reset = reset;
}

void AddMainColumn(Object& screen, LMF_MainMenu& menu) {
    // Added before the column, so that the dark glow lies behind the logo and the buttons and
    // lifts them off the hotel.
    Glow(screen, 1400, kNight.WithAlpha(0.5f)).CenterOn(Anchor::kLeft, {40, 0});
    const auto column = Column(screen, kButtonGap + 4).Pin(Anchor::kLeft, {kMargin, 36});
    Sway(GameLogo(column, 500), 2.6f).position = kUp * 7.f;

    // The kit's first play button leads on to the choice of the game's own two modes.
    const auto play = TextButton(column, "Play", {.icon = Icon("play"), .height = 108}).Width(kColumnWidth);
    play->onClick.Wire(menu, &LMF_MainMenu::PlayLevelsMode);
    play->shortcut = Key::Enter;
    menu.EnableLevelsMode = true;
    menu.LevelsModeScene = Scenes::PlayerSelection;
    menu.MainMenuUI.LevelsButton = play;

    const auto row = Row(column).Width(kColumnWidth);
    TextButton(row, "Store", {.style = Style::Secondary, .icon = Icon("cart")})
        .Grow()
        ->onClick.Wire(menu, &LMF_MainMenu::OpenGameStore);
    AddRewardButton(row, menu);
    AddLinks(column, menu);
}

void AddExitDialog(LMF_MainMenu& menu) {
    // The dialog has a screen with an order of its own, apart from the menu's controls. Its close
    // button and Stay do the same thing.
    const Dialog dialog = Modal(Screen("Dialogs", kDialogOrder), "ExitScreen", "Clock off?", {.icon = Icon("power")});
    menu.MainMenuUI.ExitScreen = dialog.root;
    // Sits on the dialog's root and not on the menu, so it goes with the dialog as that opens and
    // closes.
    dialog.root.Add<SpotlightHandler>();
    dialog.close->onClick.Wire(menu, &LMF_MainMenu::CloseExitScreen);
    dialog.body->spacing = kMargin;
    Text(dialog.body, "Your progress is saved, and the guests will wait for you.");

    const auto row = Row(dialog.body);
    TextButton(row, "Leave", {.style = Style::Bad, .icon = Icon("logout")})
        .Grow()
        ->onClick.Wire(menu, &LMF_MainMenu::ExitGame);
    TextButton(row, "Stay", {.icon = Icon("check")}).Grow()->onClick.Wire(menu, &LMF_MainMenu::CloseExitScreen);
}

// A request for the spotlight shows a video only if one is ready, and otherwise just has one prepared. So the menu asks
// again when that is done, unless a video is playing: its end brings on the next.
void AskForSpotlightWhenReady(LMF_MainMenu& menu) {
    // The handler holds the menu by reference, so it must not outlast it. That is why the menu is
    // also given as the subscriber.
    VantorraEvents::OnSpotlightLoadSuccess.Subscribe(menu, [&menu](const std::string&) {
        // Nothing is asked for in two cases: while a spotlight is already there, and while the
        // exit dialog is open, which has a SpotlightHandler of its own.
        if (!FindComponent<VT_SpotlightAd>() && !menu.MainMenuUI.ExitScreen->IsActive()) {
            Vantorra::Instance().ShowSpotlightAd();
        }
    });
}

}  // namespace

void BuildMainMenu() {
    auto& menu = Object::Create("MainMenu").Add<LMF_MainMenu>();
    BringServices();
    BringDailyReward();
    BuildHotelView(kShot);
    BuildCrowd();

    // The bottom right corner is the spotlight's, and the bottom edge the banner's.
    Object& screen = Screen("MenuScreen");
    AddMainColumn(screen, menu);
    AddTopBar(screen, menu);
    AddExitDialog(menu);
    AskForSpotlightWhenReady(menu);
}

}  // namespace scenes
