/*
 * Makes the game controller and the dialogs around a shift, and joins them in both directions.
 * Buttons call methods of the controller, while the controller's Interface receives the root of
 * each dialog. The controller therefore has to exist before any dialog or pause button is built. A
 * scene can take the whole shell, or just the controller and the pause dialog.
 */
#include "scenes/shell/GameShell.h"

#include "art/sound/Sounds.h"
#include "engine/audio/AudioSource.h"
#include "scenes/shell/Services.h"
#include "scenes/ui/Builders.h"

namespace scenes {

using namespace theme;

namespace {

constexpr float kDialogWidth = 480;
constexpr std::string_view kMainMenu = "Main menu";

// The caption varies with the scene, but the action is the same for both dialogs.
void AddWayOut(Object& body, LMF_GameController& controller, std::string_view caption) {
    TextButton(body, caption, {.style = Style::Secondary, .icon = Icon("home")})
        ->onClick.Wire(controller, &LMF_GameController::LoadPreviousLevel);
}

Dialog LevelFailedDialog(Object& screen, LMF_GameController& controller) {
    const Dialog dialog = Modal(screen, "LevelFailed", "Shift failed", {.width = kDialogWidth, .closable = false});
    // The sound belongs to the dialog's root and starts when that is shown, so nothing else has to
    // play it.
    dialog.root.Add<AudioSource>(art::ClipOf(art::Sound::LevelFailed), AudioGroup::Effects, AudioOwner::Shell)
        .playWhenShown = true;
    dialog.body->spacing = kButtonGap;

    const auto verdict = Card(dialog.body).Named("Verdict");
    verdict->padding = Vec2(20);
    verdict->spacing = kGap;
    const auto strikes = Row(verdict);
    // The number of badges is fixed and has to agree with the "Three guests" in the text below.
    for (int strike = 0; strike < 3; ++strike) Badge(strikes, Icon("close"), kBad, 68);
    Text(verdict, "Three guests who broke the rules got past your desk.");

    TextButton(dialog.body, "Try again", {.icon = Icon("replay"), .height = 84})
        ->onClick.Wire(controller, &LMF_GameController::LoadCurrentLevel);
    AddWayOut(dialog.body, controller, kMainMenu);
    return dialog;
}

}  // namespace

LMF_GameController& BuildGameController() {
    BringServices();
    Object& object = Object::Create("GameController");
    object.tag = "GameController";
    return object.Add<LMF_GameController>();
}

Dialog AddPauseDialog(Object& screen, LMF_GameController& controller, std::string_view wayOut) {
    const Dialog dialog =
        Modal(screen, "PauseScreen", "Paused", {.width = kDialogWidth, .closable = false, .icon = Icon("pause")});
    dialog.body->spacing = kButtonGap;

    const auto resume = TextButton(dialog.body, "Resume", {.icon = Icon("play"), .keyHint = "Esc", .height = 84});
    resume->onClick.Wire(controller, &LMF_GameController::ResumeGame);
    // PauseButton has the same shortcut, so Escape is wired both to pause and to resume.
    resume->shortcut = Key::Escape;
    TextButton(dialog.body, "Restart", {.style = Style::Secondary, .icon = Icon("replay")})
        ->onClick.Wire(controller, &LMF_GameController::LoadCurrentLevel);
    // The settings take this dialog's place while they are open, and bring it back when they close.
    TextButton(dialog.body, "Settings", {.style = Style::Secondary, .icon = Icon("settings")})
        ->onClick.Wire(controller, &LMF_GameController::OpenSettings);
    AddWayOut(dialog.body, controller, wayOut);
    // Hooked up here and not in BuildGameShell, so that a scene which calls this function by
    // itself gets a working pause screen too.
    controller.Interface.PauseScreen = dialog.root;
    return dialog;
}

GameShell BuildGameShell() {
    LMF_GameController& controller = BuildGameController();
    Object& screen = Screen("ShellScreen", kDialogOrder);
    // The braces build the members from left to right, so the pause dialog is added to the screen
    // before the other. The first two members are references, so a GameShell is of use only while
    // those objects live.
    const GameShell shell{controller, screen, AddPauseDialog(screen, controller, kMainMenu),
                          LevelFailedDialog(screen, controller)};
    controller.Interface.LevelFailed = shell.levelFailed.root;
    return shell;
}

Widget<Button> PauseButton(Object& hud, LMF_GameController& controller) {
    const auto button = IconButton(hud, "Pause", Icon("pause"));
    button->onClick.Wire(controller, &LMF_GameController::PauseGame);
    button->shortcut = Key::Escape;
    return button;
}

}  // namespace scenes
