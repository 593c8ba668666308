#include "scenes/shell/Faders.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "kit/screens/FadeEvents.h"
#include "scenes/ui/Builders.h"

namespace scenes {

using namespace theme;

namespace {

// At a "Speed" of 1. The kit's default is 0.5, which doubles it.
constexpr float kSeconds = 0.2f;

// Never lighter than it is, so that a fade-out which cuts into a fade-in does not flash.
void Cover(Object& veil, float alpha) {
    CanvasGroup& group = *veil.Get<CanvasGroup>();
    group.alpha = std::max(group.alpha, alpha);
    group.blocksRaycasts = true;
}

// The new scene takes input at once.
void Uncover(Object& veil, float alpha) {
    CanvasGroup& group = *veil.Get<CanvasGroup>();
    group.alpha = alpha;
    group.blocksRaycasts = false;
}

AnimatorState Playing(AnimationClip clip) {
    const AnimatorId name = clip.name;
    return {.name = name, .motions = {{std::make_shared<AnimationClip>(std::move(clip))}}, .speed = "Speed"};
}

AnimatorControllerPtr FadeController() {
    AnimatorLayer layer;
    layer.states = {
        {.name = "Idle"},
        Playing({.name = "FadeOut",
                 .duration = kSeconds,
                 .floats = {{"Veil", Cover, {{0, 0}, {kSeconds, 1}}}},
                 .events = {{kSeconds, Calls<&FadeEvents::OnFadeCompleted>}}}),
        Playing({.name = "FadeIn", .duration = kSeconds, .floats = {{"Veil", Uncover, {{0, 1}, {kSeconds, 0}}}}}),
    };
    // "FadeIn" comes first: a scene that asks for the next as it is created sets both triggers in one frame.
    layer.transitions = {
        {.to = "FadeIn", .parameter = "FadeIn"},
        {.to = "FadeOut", .parameter = "FadeOut"},
        {.from = "FadeIn", .to = "Idle"},
    };
    return std::make_shared<AnimatorController>(AnimatorController{
        {{"FadeOut", ParameterType::Trigger}, {"FadeIn", ParameterType::Trigger}, {"Speed", ParameterType::Float, 1}},
        {std::move(layer)}});
}

void BuildFader(Object& fader, Layout::Kind emblemKind) {
    const auto veil = Backdrop(Screen(fader, "Screen", kFaderOrder), "Veil", kDeepTeal);
    veil->bottomColor = kNight;
    veil.Owner().Add<CanvasGroup>();
    Uncover(veil, 0);

    const auto emblem = Row(veil);
    emblem->kind = emblemKind;
    Picture(emblem, {Icon("key-variant"), kGold}, 52);
    Title(emblem, "Hotel Tollmere");

    // Real time: a scene may be left while the game is paused.
    fader.Add<Animator>(FadeController()).usesRealTime = true;
    fader.Add<FadeEvents>();
}

}  // namespace

void RegisterFaders() {
    Resources::RegisterTemplate("TamselGames/FadeSystem/Fader (Landscape)",
                                [](Object& fader) { BuildFader(fader, Layout::Kind::Row); });
    Resources::RegisterTemplate("TamselGames/FadeSystem/Fader (Portrait)",
                                [](Object& fader) { BuildFader(fader, Layout::Kind::Column); });
}

}  // namespace scenes
