/*
 * Sets up the counter with its two verdict buttons and the arrow that hints at them. Both buttons
 * come from the same function, fed by a Decision that holds what differs between them. A press
 * runs through one chain: the button dips, the verdict sounds if one is awaited, the queue gets
 * the decision, and the hub disables the buttons.
 */
#include "art/props/Desk.h"

#include "engine/animation/TweenAnimation.h"
#include "game/tools/DecideButtonBehaviour.h"
#include "scenes/Sway.h"
#include "scenes/gameplay/Stage.h"
#include "scenes/place/Scenery.h"

namespace scenes {

namespace {

struct Decision {
    const char* name;
    const char* caption;
    art::Verdict verdict;
    float x;
    art::Sound sound;
    void (QueueManager::*decide)();
};

constexpr Decision kRefuse{"Refuse", "Refuse the guest", art::Verdict::Refuse,
                           0.58f,    art::Sound::Refuse, &QueueManager::Reject};
constexpr Decision kAdmit{"Admit", "Admit the guest", art::Verdict::Admit,
                          0.94f,   art::Sound::Admit, &QueueManager::SendCurrentAgentToHotel};

InteractableMaker& AddDecisionButton(const Stage& stage, const Decision& decision) {
    Object& button = Object::Create(decision.name, kDeskTop + kRight * decision.x);
    auto& look = button.Add<DecideButtonBehaviour>();
    look.on = AddModel(button, "Lit", art::DecisionButton(decision.verdict, true));
    look.off = AddModel(button, "Unlit", art::DecisionButton(decision.verdict, false));
    look.on->SetActive(false);
    AddContactShadow(button, Vec2(art::kDecisionButtonSize.x));

    // Two loops back and forth make one press: down to the squashed scale and back up.
    auto& press = button.Add<TweenAnimation>();
    press.scale = Vec3(1.08f, 0.7f, 1.08f);
    press.seconds = 0.09f;
    press.loops = 2;
    press.loopStyle = LoopStyle::BackAndForth;

    InteractableMaker& control = MakeInteractable(button, Caption(decision.caption));
    // Comes after both models are added, as the colliders are fitted to them.
    FitCollidersToModels(button);
    // The key also works on a button that is not lit, which should sound no verdict unless it gives one.
    const auto soundVerdict = [line = Ref(stage.line), play = stage.Plays(decision.sound)] {
        if (line->AwaitingDecision()) play();
    };
    // The sound is wired ahead of the decision, because it asks whether the line still awaits one,
    // and the decision may change that.
    control.anyEvent.Wire(press, &TweenAnimation::Play)
        .Wire(soundVerdict)
        .Wire(stage.line, decision.decide)
        .Wire(stage.hub, &TollmereGameManager::DisableDecisionButtons);
    return control;
}

Object& AddArrow() {
    const Vec3 aboveTheButtons = kDeskTop + kUp * 0.185f;
    Object& arrow = Object::Create("Arrow", aboveTheButtons);
    for (const Decision& decision : {kRefuse, kAdmit})
        arrow.AddChild("Tip", kRight * decision.x).Add<MeshRenderer>(art::HintArrow()).castsShadow = false;
    // The pose is a full position and not an offset, so the resting place is added in. One sway
    // moves both tips, as they are children of the arrow.
    Sway(arrow, 0.55f).position = aboveTheButtons + kUp * 0.025f;
    arrow.SetActive(false);
    return arrow;
}

}  // namespace

void BuildDesk(const Stage& stage) {
    Object& desk = Object::Create("Desk", kDeskSpot);
    AddScenery(desk, "Counter", art::Desk());
    desk.Add<BoxCollider>(art::kDeskSize, Standing(art::kDeskSize).Center());

    stage.hub.rejectButton = AddDecisionButton(stage, kRefuse);
    stage.hub.acceptButton = AddDecisionButton(stage, kAdmit);
    stage.hub.arrow = AddArrow();
}

}  // namespace scenes
