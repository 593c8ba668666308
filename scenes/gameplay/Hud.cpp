#include "scenes/gameplay/Hud.h"

#include <ranges>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/guests/WrongDecisionHandler.h"
#include "game/player/CharacterControllerRotation.h"
#include "game/ui/CashTextHandler.h"
#include "game/ui/OnBoardingManager.h"
#include "kit/screens/LMF_GameSettings.h"
#include "mediation/services/VT_GadsmeInteraction.h"
#include "scenes/Watch.h"
#include "scenes/ui/Builders.h"

namespace scenes {

using namespace theme;
using TamselGames::Vantorra::VT_GadsmeInteraction;

namespace {

constexpr float kActionSize = 104, kMoveButtonSize = 56;
constexpr float kAboveBanner = kBannerHeight + 8;

// Keeps the billboards' tap forwarder beside it asking every canvas that is shown, the topmost first, except the
// view's: what stands over the view takes a press away from the billboards. The kit's panels, the fader and the system
// layer's ads and dialogs come and go, so the list is made afresh in each frame, just before the forwarder reads it.
class CoveringCanvases final : public Component {
public:
    explicit CoveringCanvases(Ref<Canvas> viewCanvas) : view(viewCanvas) {}

private:
    void OnFrame() override {
        std::vector<Ref<Canvas>>& covering = Owner().Get<VT_GadsmeInteraction>()->raycaster;
        covering.clear();
        for (Canvas* canvas : Canvas::BottomToTop() | std::views::reverse) {
            if (canvas != view.TryGet()) covering.emplace_back(*canvas);
        }
    }

    Ref<Canvas> view;
};

void ForwardTapsToBillboards(Canvas& view) {
    Object& taps = Object::Create("Billboard taps");
    // First, so that it runs first in each frame.
    taps.Add<CoveringCanvases>(view);
    taps.Add<VT_GadsmeInteraction>();
}

// A drag anywhere else looks round. It is the view itself, so it stands on a canvas of its own, under the rest.
Object& AddLook(const Stage& stage) {
    Object& screen = Screen("View", kScreenOrder - 1);
    const auto area = TouchArea(screen, "Look", {}).Stretch();
    auto& look = area.Owner().Add<CharacterControllerRotation>();
    look.cameraTarget = stage.hub.mainCamera;
    look.touchImage = area.Frame();
    stage.player.characterRotation = look;

    look.sensitivity = LMF_GameSettings::ChosenSensitivity().value_or(look.sensitivity);
    LMF_GameSettings::SensitivityChanged().Subscribe(look, [&look](float value) { look.sensitivity = value; });
    return screen;
}

// The dot marks the middle of the view, so it stands on the view's canvas: a press on it is one on what it marks. It
// comes and goes with the controls, which the close-up hides.
void AddAim(const Stage& stage, Object& view, Object& controls) {
    const auto dot = Box(view, {12, 12}, kWhite, Image::kRound).Named("Aim");
    dot->shadow = {kNight.WithAlpha(0.8f), {}, 4};
    stage.aim.centerKnob = dot;
    Follow(
        view, [controls = Ref(controls)] { return controls->IsActiveSelf(); },
        [dot = Ref<Object>(dot)](bool shown) { dot->SetActive(shown); });
}

void AddScores(Object& screen) {
    const auto scores = Column(screen, 10).Pin(Anchor::kTopLeft, {kMargin, -kMargin});
    scores->alignX = Align::Start;
    Chip(scores, kCoinSprite, "").root.Named("Coins").Owner().Add<CashTextHandler>();

    const ChipParts wrong = Chip(scores, Sprite(Icon("alert-circle"), kBad), "0");
    wrong.amount.Width(16);
    wrong.root->spacing = 8;
    Text(wrong.root, "of 3", {.size = kSmallText + 2, .color = kMuted});
    wrong.root.Named("Wrong decisions").Owner().Add<WrongDecisionHandler>().wrongDecisionText = wrong.amount;
}

void AddSpeechBubble(const Stage& stage, Object& screen) {
    // The onboarding's cards take the top of the screen.
    const float fromTop = OnBoardingManager::IsDue() ? 104 : kMargin;
    const auto bubble = Row(screen, 12).Pin(Anchor::kTop, {0, -fromTop}).Named("Dialogue").Hidden();
    Ground(bubble, kCream, Image::kRound, {26, 12}).shadow = {kNight.WithAlpha(0.3f), {0, -3}, 10};
    bubble.Owner().Get<Image>()->raycastTarget = false;
    Box(bubble, {18, 18}, kCream, 3).CenterOn(Anchor::kBottom).Owner().SetLocalRotation(Euler(0, 0, 45));
    PopIn(bubble);
    stage.line.dialogueObject = bubble;
    stage.hub.dialogueText = Text(bubble, "", {.color = kDeepTeal, .bold = true});
}

Ref<Image> AddAction(Object& controls, const char* name, Icon icon, Key key, std::string_view keyName, Style style,
                     Vec2 place) {
    const auto button = KeyButton(controls, name, icon, key,
                                  {.style = style, .size = kActionSize, .caption = name, .keyHint = keyName});
    const Ref<Image> face = button.Pin(Anchor::kBottomRight, place).Owner().Get<Image>();
    face->SetEnabled(false);
    return face;
}

void AddControls(const Stage& stage, Object& controls) {
    UIManager& hud = stage.hud;
    // Interact needs empty hands and Use a tool, so the two share the place under the thumb.
    const Vec2 thumb{-kMargin - 12, kAboveBanner + 4};
    hud.interactButton =
        AddAction(controls, "Interact", Icon("hand-pointing-right"), Key::F, "F", Style::Primary, thumb);
    hud.useButton = AddAction(controls, "Use", Icon("flash"), Key::Q, "Q", Style::Primary, thumb);
    hud.throwButton =
        AddAction(controls, "Throw", Icon("reply"), Key::E, "E", Style::Secondary, thumb - Vec2(kActionSize + 24, 0));
    hud.defaultSprite = hud.passportSprite = hud.interactButton->sprite;
    hud.passportSprite.icon = Icon("account-card-details");

    const auto walking = Group(controls, "Walking");
    walking.Owner().Add<CanvasGroup>().alpha = 0.8f;
    Stick(walking, 140).Pin(Anchor::kBottomLeft, {kMargin, kMargin});
    KeyButton(walking, "Sprint", Icon("run"), Key::LeftShift, {.size = kMoveButtonSize})
        .Pin(Anchor::kBottomLeft, {kMargin, 176});
    KeyButton(walking, "Jump", Icon("chevron-double-up"), Key::Space, {.size = kMoveButtonSize})
        .Pin(Anchor::kBottomLeft, {kMargin + 84, 176});
}

// What to do with the tool in hand, or else what the thing under the aim is for, or else how to aim.
std::string_view CurrentHint(const TollmereGameManager& hub, const InteractionHandler& aim, bool hasLooked) {
    for (const Ref<Object>& tool : hub.tableObjects) {
        if (!tool->IsActiveSelf()) return tool->Get<Caption>()->held;
    }
    // The bomb never lay on the desk.
    for (const Ref<Object>& hand : hub.handObjects) {
        if (hand->IsActiveSelf() && hand->Get<Caption>()) return hand->Get<Caption>()->held;
    }
    if (!hasLooked) return "Drag to look round. Aim the dot at a tool, the bag or a button.";
    const auto* focused = dynamic_cast<const InteractableMaker*>(aim.Focused().TryGet());
    return focused && focused->CanInteract() ? focused->Owner().Get<Caption>()->aimedAt : std::string_view();
}

void AddHints(const Stage& stage, Object& controls) {
    const auto plate = Row(controls).Pin(Anchor::kBottom, {0, kBannerHeight}).Named("Hint").Hidden();
    Ground(plate, kGlass, Image::kRound, {18, 6}).raycastTarget = false;
    const Ref<Label> hint = Text(plate, "", {.size = kSmallText + 2, .bold = true});
    EveryFrame(controls, [hub = Ref(stage.hub), aim = Ref(stage.aim), plate = Ref<Object>(plate), hint,
                          hasLooked = false]() mutable {
        hasLooked = hasLooked || hub->mainCamera->Rotation() != Quat();
        const std::string_view text = CurrentHint(*hub, *aim, hasLooked);
        plate->SetActive(!text.empty());
        hint->SetText(text);
    });
}

// A fresh record skips the onboarding, so the wait for the first guest says what the job is.
void AddBriefing(Object& controls) {
    if (OnBoardingManager::IsDue()) return;
    const auto briefing = Plate(controls).Pin(Anchor::kTop, {0, -kMargin}).Named("Briefing");
    briefing.Owner().Get<Image>()->raycastTarget = false;
    briefing->spacing = 4;
    Text(briefing, "Your shift begins", {.color = kGold, .bold = true});
    Text(briefing, "Clear each red rule on the board,\nor turn the guest away.", {.size = kSmallText + 2});
    Once(briefing, CurrentGuest, [briefing = Ref<Object>(briefing)] { briefing->SetActive(false); });
}

}  // namespace

void BuildHud(const Stage& stage, const GameShell& shell) {
    Object& view = AddLook(stage);
    ForwardTapsToBillboards(*view.Get<Canvas>());
    Object& screen = Screen("Hud");
    AddScores(screen);
    AddSpeechBubble(stage, screen);

    Object& controls = Group(screen, "Controls");
    AddControls(stage, controls);
    AddAim(stage, view, controls);
    AddHints(stage, controls);
    AddBriefing(controls);
    Object& extras = Group(controls, "Extras");
    BuildExtras(stage, extras, shell);

    BuildCloseUp(stage, screen, controls);
    BuildOnboarding(stage, screen, extras);
    PauseButton(screen, shell.controller).Pin(Anchor::kTopRight, {-kMargin, -kMargin});
}

}  // namespace scenes
