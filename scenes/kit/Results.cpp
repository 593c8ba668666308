/*
 * Builds the dialog that ends a round and the strip that shows its reward. AddResultPanel makes
 * the frame, an empty card and the buttons, and AddVerdict then fills that card. The buttons call
 * the controller's own methods. The strip is a separate child of the same dialogs object, and its
 * labels go to the controller's Interface.
 */
#include "scenes/kit/Results.h"

#include "art/sound/Sounds.h"
#include "engine/audio/AudioSource.h"

namespace scenes {

using namespace theme;

namespace {

// The panels stand this much higher than other dialogs, to leave room for the rewards.
constexpr float kLift = 14;
constexpr float kCardHeight = 200;

}  // namespace

ResultPanel AddResultPanel(const ModeScene& scene, std::string name, const ResultWords& words) {
    const Dialog dialog = Modal(scene.dialogs, std::move(name), words.title, {.width = 580, .closable = false});
    dialog.body->spacing = kButtonGap;
    dialog.body.Frame().offset.y += kLift;
    const auto card = Card(dialog.body).Height(kCardHeight);
    card->spacing = 12;

    const auto buttons = Row(dialog.body);
    IconButton(buttons, "Leave", Icon("home"))->onClick.Wire(scene.controller, &LMF_GameController::LoadPreviousLevel);
    // When the main button reloads the level itself, a Restart button beside it would do the same,
    // so it is left out and the main button takes the replay icon. With another goOn, the row
    // reads Leave, Restart, onward.
    const bool restarts = words.goOn == &LMF_GameController::LoadCurrentLevel;
    if (!restarts) {
        IconButton(buttons, "Restart", Icon("replay"))
            ->onClick.Wire(scene.controller, &LMF_GameController::LoadCurrentLevel);
    }
    const auto onward =
        TextButton(buttons, words.onward, {.icon = Icon(restarts ? "replay" : "play"), .keyHint = "Enter"});
    onward.Grow()->onClick.Wire(scene.controller, words.goOn);
    onward->shortcut = Key::Enter;
    return {dialog.root, card};
}

Widget<Label> AddVerdict(Object& card, Icon icon, Color color, std::string_view text) {
    const auto middle = Row(card);
    Glow(middle, 220, color.WithAlpha(0.5f)).Pin(Anchor::kCenter);
    Badge(middle, icon, color, 104);
    return Text(card, text);
}

// Call it once for a scene: a second call would replace RewardsPanel but append two more labels to
// RewardsText.
void AddRewardsPanel(const ModeScene& scene) {
    const auto strip = Row(scene.dialogs, 12).Named("RewardsPanel").CenterOn(Anchor::kCenter, {0, -228}).Height(80);
    Image& ground = Ground(strip, kDeepTeal, Image::kRound, {40, 0});
    ground.borderWidth = 3;
    ground.borderColor = kGold;
    ground.shadow = {kGold.WithAlpha(0.4f), {}, 28};
    PopIn(strip);
    strip.Owner()
        .Add<AudioSource>(art::ClipOf(art::Sound::Coins), AudioGroup::Effects, AudioOwner::Shell)
        .playWhenShown = true;

    GamePlayUI& ui = scene.controller.Interface;
    ui.RewardsPanel = strip;
    Text(strip, "Your reward", {.color = kGold, .bold = true});
    // The order sets the indexes: the coin label is appended first and the gem label second. Both
    // start empty.
    for (const Sprite& currency : {kCoinSprite, kGemSprite}) {
        Gap(strip, 6);
        Picture(strip, currency, 50);
        ui.RewardsText.push_back(Text(strip, "", {.size = kTitleText, .bold = true}));
    }
}

}  // namespace scenes
