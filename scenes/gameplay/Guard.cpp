/*
 * Builds the guard for the shift and hooks him into it. Using him runs his behaviour and calls for
 * the decision buttons to be disabled, and the hub keeps that same interactable as its handle on
 * him. The stars and the vanishing sound hang on watchers, which follow the punch sound and the
 * body's renderer.
 */
#include "art/effects/Effects.h"
#include "art/people/Staff.h"
#include "game/Layers.h"
#include "game/tools/SecurityGuardBehaviour.h"
#include "scenes/Watch.h"
#include "scenes/gameplay/Stage.h"

namespace scenes {

namespace {

// From his post, where he faces the player, to an arm's length from the guest.
const std::vector<Vec3> kGuardsWay = {{1.5f, 0, 2.5f}, {1.36f, 0, 1.8f}, {1.4f, 0, 0.95f}, {1.12f, 0, 0.7f}};

}  // namespace

void BuildGuard(const Stage& stage) {
    Object& body = Object::Create("Guard");
    // The guests' photo camera leaves out Props, so on this layer his body stays out of the
    // picture even when he stands close.
    body.layer = Layer::Props;
    const art::StaffModel model = art::BuildGuard(body);

    auto& guard = body.Add<SecurityGuardBehaviour>();
    guard._anim = model.animator;
    guard._meshRenderer = model.renderer;
    guard._spline = body.Add<SplineAnimator>();
    guard._spline->container = Object::Create("Guard's way").Add<Spline>(kGuardsWay);
    guard._spline->Restart(false);
    guard.punchSfx = body.Add<AudioSource>(art::ClipOf(art::Sound::Punch));
    guard.guardVanishVfx = art::AddPoof(body.AddChild("Poof", kUp * 1.1f));
    guard.guardVanishVfx->Owner().SetLocalScale(Vec3(2.5f));

    guard._interactableMaker =
        MakeInteractable(body, Standing({0.9f, 2.1f, 0.6f}), Caption("Have the guard remove the guest"));
    guard._interactableMaker->anyEvent.Wire(guard, &SecurityGuardBehaviour::Behaviour)
        .Wire(stage.hub, &TollmereGameManager::DisableDecisionButtons);
    stage.hub.securityGuard = guard._interactableMaker;

    const Ref<ParticleSystem> stars = art::AddPunchStars(body.AddChild("Stars", {0, 1.4f, 1.45f}));
    OnRise(
        body, [punch = guard.punchSfx] { return punch->IsPlaying(); }, [stars] { stars->Play(); });
    // The callback ignores the new value, so the sound is the same whether the figure is switched
    // off or back on.
    OnChange(
        body, [figure = model.renderer] { return figure->IsEnabled(); },
        [play = stage.Plays(art::Sound::GuardVanish)](auto...) { play(); });
}

}  // namespace scenes
