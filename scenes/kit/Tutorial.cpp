/*
 * Builds a hidden overlay with one card for each step and hands the cards to a GameTutorial.
 * Closing the brief shows the overlay and locks the action buttons, and completing the level's
 * first objective unlocks them. The two handlers share one CanvasGroup on the action row.
 */
#include "scenes/kit/Tutorial.h"

#include "engine/ui/CanvasGroup.h"
#include "kit/tutorial/GameTutorial.h"

namespace scenes {

using namespace theme;

namespace {

struct Step {
    Object& target;
    std::string_view title, text;
    // Where the card stands, and the point of its edge from which it points at the target.
    Vec2 anchor, offset, tip;
};

Object& AddInstruction(Object& overlay, const Step& step, int number, int count) {
    const auto card = Column(overlay, 10).Named("Instruction").Width(380).Pin(step.anchor, step.offset);
    Ground(card, kCream, 24, {28, 24}).shadow = {kBlack.WithAlpha(0.4f), {0, -8}, 28};
    PopIn(card);
    // A square turned by 45 degrees and centred on the card's edge, so that the half that sticks
    // out forms the pointer. A tip of {0.2, 1} puts it a fifth of the way along the top edge.
    Box(card, Vec2(30), kCream, 5).CenterOn(step.tip).Owner().SetLocalRotation(Euler(0, 0, 45));
    Text(card, step.title, {.size = 31, .color = kDeepTeal, .bold = true, .align = Align::Start});
    Text(card, step.text, {.size = 23, .color = kTeal, .align = Align::Start});
    Gap(card, 2);

    const auto foot = Row(card, 8);
    for (int dot = 1; dot <= count; ++dot) {
        // The current step's dot is stretched to 32 units, the others stay at 12.
        Box(foot, {dot == number ? 32 : 12, 12}, dot == number ? kTeal : kMuted, Image::kRound);
    }
    Spacer(foot);
    TextButton(foot, number == count ? "Got it" : "Next", {.height = 64})->shortcut = Key::Enter;
    return card;
}

}  // namespace

void AddTutorial(const ModeScene& scene, LevelData& level) {
    const Step steps[] = {
        {scene.mission,
         "Your objective",
         "This is what to do next. The arrow shows where.",
         Anchor::kTopLeft,
         {kMargin, -152},
         {0.2f, 1}},
        {scene.timer,
         "Beat the clock",
         "The more time you have left, the larger your reward.",
         Anchor::kTop,
         {0, -128},
         Anchor::kTop},
        {scene.actions,
         "Get it done",
         "Press <b>Complete</b> to deal with an objective. This first one is on the house.",
         Anchor::kBottomRight,
         {-kMargin, 240},
         {0.82f, 0}},
    };

    Object& screen = Screen(*level.LevelObject, "Tutorial", kScreenOrder + 1);
    auto& tutorial = screen.Add<GameTutorial>();
    tutorial.InstructionDelay = 0.3f;
    tutorial.TimeScale = 0;
    tutorial.TutorialPanel = Backdrop(screen, "TutorialPanel", kNight.WithAlpha(0.5f)).Hidden();
    for (int number = 1; const Step& step : steps) {
        Object& instruction = AddInstruction(*tutorial.TutorialPanel, step, number++, std::ssize(steps));
        // The button in the foot is the only one on a card, so the search by type finds it. A
        // second button placed above it could be found instead.
        instruction.GetInChildren<Button>()->onClick.Wire(scene.controller, &LMF_GameController::ButtonPressedSFX);
        tutorial.Instructions.push_back({.Instruction = instruction, .TargetObject = step.target});
    }
    tutorial.SpecifyIndex();
    screen.SetActive(false);

    const Ref<CanvasGroup> actions = scene.actions.Owner().Add<CanvasGroup>();
    scene.start->onClick.Wire([overlay = Ref(screen), actions] {
        // The check comes before the lock: without an overlay, the action buttons must stay
        // usable, since no tutorial would lead to their release.
        if (!overlay) return;
        overlay->SetActive(true);
        actions->interactable = false;
    });
    // Needs at least one objective, because front() of an empty container is undefined.
    level.Objectives.front().OnObjectiveComplete.Wire([actions] { actions->interactable = true; });
}

}  // namespace scenes
