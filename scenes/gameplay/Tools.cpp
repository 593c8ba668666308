/*
 * Builds the four tools on the desk: x-ray, perfume, needle and cloth. Each has a pick-up on the
 * desk and a form in the hand under the camera, and all but the x-ray get a template for when they
 * are thrown. Taking a pick-up calls its AddInteractBehaviour, which knows the object to bring to
 * hand. The hub keeps the lists of pick-ups and hands, and BuildTools fits the colliders last,
 * when the models are on the desk.
 */
#include "scenes/gameplay/Tools.h"

#include "art/effects/Effects.h"
#include "art/people/Staff.h"
#include "art/props/Tools.h"
#include "engine/physics/Rigidbody.h"
#include "game/Layers.h"
#include "game/tools/AddInteractBehaviour.h"
#include "game/tools/AerosolActionHandler.h"
#include "game/tools/CleanClothActionHandler.h"
#include "game/tools/DangerousItemDetectHandler.h"
#include "game/tools/NeedleActionHandler.h"
#include "game/tools/ThrowableImpactHandler.h"
#include "game/tools/XrayActionHandler.h"
#include "kit/GameManager.h"
#include "scenes/Watch.h"

namespace scenes {

using art::Sound;

namespace {

// From the camera.
constexpr Vec3 kHandSpot{0.26f, -0.25f, 0.55f};
// A tool that is taken rises into view from here.
constexpr Vec3 kLoweredArm{0.08f, -0.3f, -0.05f};
constexpr float kRaiseSeconds = 0.25f;

// Where a tool lies on the desk. It is aimed at where it shows, once its models lie there.
Object& AddPickUp(const Stage& stage, std::string name, float x, Caption caption, Object& inHand,
                  void (AddInteractBehaviour::*take)() = &AddInteractBehaviour::Behaviour) {
    // The place is measured sideways from the middle of the desk top, so negative values lie to
    // the left, as with the x-ray at -0.92.
    Object& pickUp = Object::Create(std::move(name), kDeskTop + kRight * x);
    auto& behaviour = pickUp.Add<AddInteractBehaviour>();
    behaviour.playerHandObject = inHand;
    SceneEvent<>& picked = MakeInteractable(pickUp, std::move(caption)).anyEvent;
    // The tool is taken first and the sound is wired second, onto the same event. The x-ray passes
    // another method here, since its hand form is swung into view by a tween.
    stage.PlayOn(picked.Wire(behaviour, take), Sound::ToolPickUp);
    stage.hub.tableObjects.push_back(pickUp);
    return pickUp;
}

// Adds the impact handler to the plain thrown body. The perfume and the cloth use it as well as
// the needle.
Object& PrickingTemplate(std::string name, MeshPtr model) {
    Object& thrown = ThrownTemplate(std::move(name), std::move(model));
    thrown.Add<ThrowableImpactHandler>();
    return thrown;
}

// In the sleeve of the chosen officer.
void AddGlove(Object& hand) { AddModel(hand, "Glove", art::GlovedHand(GameManager::Instance().CurrentPlayer - 1)); }

void AddLens(Object& viewer) {
    AddModel(viewer, "Lens", art::XrayLens()).Get<MeshRenderer>()->material.shading = Shading::Glass;
}

// It rests tipped by 50 degrees. The pivot lies far ahead, so that this swings it down and out of sight.
void AddXray(const Stage& stage) {
    // The grip puts the lens 1.2 behind the pivot. With the pivot 1.6 ahead of the camera, the
    // lens is 0.4 from the eye once the pivot is level. Changing kPivotDistance alters the swing
    // but not that final distance.
    constexpr float kPivotDistance = 1.6f, kLensDistance = 0.4f;
    Object& pivot = stage.camera.Owner().AddChild("X-ray in hand", kForward * kPivotDistance, {-50, 0, 0});
    pivot.layer = Layer::PlayerHands;
    const Vec3 grip = kForward * (kLensDistance - kPivotDistance) - art::kXrayLensCenter;
    Object& viewer = AddModel(pivot, "Viewer", art::XrayViewer(), grip);
    AddLens(viewer);
    AddGlove(viewer);
    pivot.Add<DangerousItemDetectHandler>().layerToNotIgnore = {Layer::RevealedItems};
    auto& xray = pivot.Add<XrayActionHandler>();
    // The tween leads from the resting tilt to zero angles, which is the pose for looking through
    // the lens.
    xray.equip = pivot.Add<TweenAnimation>();
    xray.equip->eulerDegrees = Vec3();
    xray.equip->seconds = 0.45f;
    // The x-ray goes into this list and not among handObjects, because it is put away by its
    // tween. Unlike the other hands, it is not switched off here.
    stage.hub.tweenObjectsDeEquip.push_back(pivot);

    Object& pickUp = AddPickUp(stage, "X-ray", -0.92f,
                               Caption("X-ray: finds what a guest carries", "Aim at a red item, and take it"), pivot,
                               &AddInteractBehaviour::TweenBehaviour);
    // The event already plays the pick-up sound, so taking the x-ray plays two.
    stage.PlayOn(pickUp.Get<InteractableMaker>()->anyEvent, Sound::XRayOn);
    Object& lying = AddModel(pickUp, "Viewer", art::XrayViewer(), {0, 0.06f, -0.13f}, {62, -12, 0});
    lying.SetLocalScale(Vec3(0.8f));
    AddLens(lying);
    AddContactShadow(pickUp, {0.24f, 0.26f});
}

void AddSpray(const Stage& stage) {
    Object& hand = AddHand(stage, "Spray in hand");
    AddModel(hand, "Bottle", art::PerfumeSpray());
    auto& spray = hand.Add<AerosolActionHandler>();
    spray.layerToNotIgnore = {Layer::Npc};
    spray._particles = art::AddSprayMist(hand.AddChild("Mist", art::kSprayNozzle));
    spray.audio = hand.Add<AudioSource>(art::ClipOf(Sound::SprayLoop));
    spray.audio->loop = true;
    // Rocks the hand between its resting angles of {0, -8, 0} and these, without end.
    spray.dt = hand.Add<TweenAnimation>();
    spray.dt->eulerDegrees = Vec3(5, -14, 4);
    spray.dt->seconds = 0.35f;
    spray.dt->ease = Ease::InOut;
    spray.dt->loops = Tween::kForever;
    spray.dt->loopStyle = LoopStyle::BackAndForth;
    // This source sits on the hub's object, not on the hand, so it does not depend on the bottle
    // still being held.
    stage.hub.sparkleSfx = stage.hub.Owner().Add<AudioSource>(art::ClipOf(Sound::Sparkle));
    stage.aim.perfumeTemplate = PrickingTemplate("Thrown spray", art::PerfumeSpray());

    Object& pickUp = AddPickUp(stage, "Spray", -0.52f,
                               Caption("Perfume: clears a bad smell", "Spray the guest until the smell is gone"), hand);
    AddModel(pickUp, "Bottle", art::PerfumeSpray(), kUp * 0.08f, kUp * 110.f);
    AddContactShadow(pickUp, Vec2(0.11f));
}

void AddNeedle(const Stage& stage) {
    Object& hand = AddHand(stage, "Needle in hand");
    AddModel(hand, "Needle", art::Needle(), {}, {42, -22, 0});
    auto& needle = hand.Add<NeedleActionHandler>();
    needle.evt = hand.Add<RaiseEventTrigger>();
    stage.PlayOn(needle.sfxEvent, Sound::NeedleJab);
    needle.dt = hand.Add<TweenAnimation>();
    // The target is in the arm's space, so it is built from kHandSpot: the needle goes 0.16
    // forward and 0.09 to the left. If the hand's spot moves, the jab moves with it.
    needle.dt->position = kHandSpot + Vec3(-0.09f, 0.01f, 0.16f);
    needle.dt->eulerDegrees = Vec3(12, -8, 0);
    needle.dt->seconds = 0.5f;
    needle.dt->ease = Ease::In;
    // Two loops, there and back, make one jab that ends where it began.
    needle.dt->loops = 2;
    needle.dt->loopStyle = LoopStyle::BackAndForth;
    stage.aim.needleTemplate = PrickingTemplate("Thrown needle", art::Needle());

    Object& pickUp =
        AddPickUp(stage, "Needle", -0.19f, Caption("Needle: deflates a fat guest", "Aim at the guest, and jab"), hand);
    AddModel(pickUp, "Needle", art::Needle(), {-0.06f, 0.04f, -0.1f}, {90, 28, 0});
    AddContactShadow(pickUp, {0.07f, 0.32f}, 28);
}

void AddCloth(const Stage& stage) {
    Object& hand = AddHand(stage, "Cloth in hand");
    // The handler sits on the cloth itself, not on the hand, and the cloth starts at the handler's
    // own resting angles, so the two agree from the start.
    Object& cloth = AddModel(hand, "Cloth", art::HeldCloth(), {}, CleanClothActionHandler::kRestingAngles);
    cloth.Add<CleanClothActionHandler>().layerToNotIgnore = {Layer::Npc};
    stage.aim.clothTemplate = PrickingTemplate("Thrown cloth", art::HeldCloth());

    Object& pickUp =
        AddPickUp(stage, "Cloth", 0.17f, Caption("Cloth: wipes a runny nose", "Aim at the guest, and wipe"), hand);
    // On the desk the cloth is folded, while the hand and the thrown template show the held shape.
    AddModel(pickUp, "Cloth", art::FoldedCloth(), {}, kUp * 14.f);
    AddContactShadow(pickUp, Vec2(0.27f));
}

}  // namespace

// The hand starts switched off and is listed in the hub. The arm around it stays active, so the
// watch can sit there and see the hand being switched on.
Object& AddHand(const Stage& stage, std::string name) {
    Object& arm = stage.camera.Owner().AddChild("Arm");
    Object& hand = arm.AddChild(std::move(name), kHandSpot, {0, -8, 0});
    hand.layer = Layer::PlayerHands;
    hand.SetActive(false);
    AddGlove(hand);
    stage.hub.handObjects.push_back(hand);
    OnRise(
        arm, [hand = Ref(hand)] { return hand->IsActiveSelf(); },
        [arm = Ref(arm)] {
            // The arm is moved, not the hand, so raising it does not disturb tweens on the hand
            // such as the needle's jab. Setting the lowered position first makes each rise start
            // from the same place.
            arm->SetLocalPosition(kLoweredArm);
            Tween::LocalMove(*arm, {}, kRaiseSeconds);
        });
    return hand;
}

// The small sphere is the solid body. The larger one is a trigger, which reaches 0.12 further and
// so meets a target before the body does. The layer keeps a thrown tool out of the way of casts.
Object& ThrownTemplate(std::string name, MeshPtr model) {
    Object& thrown = Object::CreateTemplate(std::move(name));
    thrown.layer = kIgnoreCastsLayer;
    thrown.Add<MeshRenderer>(std::move(model));
    thrown.Add<SphereCollider>(0.08f);
    thrown.Add<SphereCollider>(0.2f).isTrigger = true;
    thrown.Add<Rigidbody>().tumble = 2;
    return thrown;
}

void BuildTools(const Stage& stage) {
    AddXray(stage);
    AddSpray(stage);
    AddNeedle(stage);
    AddCloth(stage);
    // AddPickUp cannot do this itself, because the models are added after it returns. The loop
    // takes whatever is in tableObjects at this point, so a pick-up added later gets no hulls from
    // it.
    for (const Ref<Object>& tool : stage.hub.tableObjects) FitCollidersToModels(*tool);
    stage.PlayOn(stage.aim.anyEvent, Sound::ThrowWhoosh);
}

}  // namespace scenes
