/*
 * Assembles the template of a guest: a model, then one layer of behaviour after another on the
 * same object. The steps find each other's work through the violations handler, through components
 * looked up on the guest and through the model's bones and renderers, so a step must come after
 * those it reads from. Much of what a guest can show, such as smells, a sore nose, carried items
 * and the wiping cloth, is built in advance and left inactive. Effects that follow a state, such
 * as the sneeze's spray or the flight's trail, are set off by watchers.
 */
#include "scenes/gameplay/Guests.h"

#include "art/effects/Effects.h"
#include "art/people/Cold.h"
#include "art/people/Guest.h"
#include "art/people/GuestControllers.h"
#include "art/props/Contraband.h"
#include "art/props/Tools.h"
#include "game/Layers.h"
#include "game/npc/NpcController.h"
#include "game/tools/ChangeToHologramHandler.h"
#include "game/tools/DangerousItemAction.h"
#include "game/tools/FatHandler.h"
#include "game/tools/NoseWipeAtNpcHandler.h"
#include "game/tools/NpcSfxHandler.h"
#include "game/tools/OnFaintedAnimationState.h"
#include "game/tools/VfxHandler.h"
#include "game/ui/LookAtNpcHandler.h"
#include "game/ui/ScreenshotTaker.h"
#include "scenes/Sway.h"
#include "scenes/Watch.h"

namespace scenes {

using art::Sound;
using NPC_Behaviour::NpcController;

namespace {

// Light enough for the guard's punch to carry a guest across the street.
constexpr float kMass = 2.8f;

// The greeting goes to AddArrival, which plays it through the stage; the sneezes and cries become
// clip lists on the guest in AddVoice.
struct Voice {
    Sound greeting;
    std::array<Sound, 3> sneezes, ouches;
};

constexpr Voice kMaleVoice{Sound::MaleGreeting,
                           {Sound::MaleSneeze1, Sound::MaleSneeze2, Sound::MaleSneeze3},
                           {Sound::MaleOuch1, Sound::MaleOuch2, Sound::MaleOuch3}};
constexpr Voice kFemaleVoice{Sound::FemaleGreeting,
                             {Sound::FemaleSneeze1, Sound::FemaleSneeze2, Sound::FemaleSneeze3},
                             {Sound::FemaleOuch1, Sound::FemaleOuch2, Sound::FemaleOuch3}};

// From the middle of the chest, and the tilt: by carried item.
constexpr std::pair<Vec3, float> kHidingPlaces[art::kCarriedItemCount] = {
    {{0.03f, 0.02f, 0}, 25}, {{-0.02f, -0.02f, 0}, -10}, {{0.03f, 0, 0}, 0}, {{-0.02f, 0.02f, 0}, -20}};

// Takes the controller by value, so the faint behaviour is attached to a copy and the one that art
// hands out stays as it was. Each call makes a new behaviour object as well.
AnimatorControllerPtr WithFaint(AnimatorController controller) {
    controller.Attach(art::kFaintState, std::make_shared<OnFaintedAnimationState>());
    return std::make_shared<AnimatorController>(std::move(controller));
}

Object& Hidden(Object& object) {
    object.SetActive(false);
    return object;
}

void AddLocomotion(Object& guest, const art::GuestModel& model) {
    // This controller is for the walk; ControllerAtDesk supplies the one for the desk. Both go
    // through WithFaint, so a guest can faint under either.
    model.animator->SetController(WithFaint(*art::WalkingController()));
    guest.Add<NavMeshAgent>();
    auto& controller = guest.Add<NpcController>(NPC_Behaviour::ControllerType::AI);
    controller.rb = guest.Add<Rigidbody>();
    controller.rb->mass = kMass;
    controller.rb->useGravity = false;
    controller.isAnimationChangeAllowed = true;
    controller.stateName = art::kIdleClipName;
    controller.newClip = art::IdleVariations();
}

void AddWardrobe(Object& guest, const art::GuestModel& model, Gender gender) {
    auto& outfit = guest.Add<RandomizeHandler>();
    outfit.gender = gender;
    outfit.hair = model.hair;
    outfit.shirts = model.shirts;
    outfit.pants = model.pants;
    outfit.skirts = model.skirts;
    outfit.shoes = model.shoes;
    outfit.optional1 = model.accessory1;
    outfit.optional2 = model.accessory2;
}

// Returns the handler because the carried items, the voice and the cold all fill in further fields
// of it.
NpcHotelViolationsHandler& AddViolations(Object& guest, const art::GuestModel& model) {
    auto& violations = guest.Add<NpcHotelViolationsHandler>();
    violations.npcType = NpcHotelViolationsHandler::NpcType::Normal;
    violations.skeleton = model.body;
    violations.specialCharacters = model.nonHumanLooks;
    violations.underWear = model.underwear;
    // Flattened, and behind the back: the smell rises round the guest and leaves the face in view.
    const auto behind = [&](const char* name) -> Object& {
        Object& source = model.chest->AddChild(name, {0, 0.05f, -0.18f});
        source.SetLocalScale({1.15f, 1, 0.3f});
        return Hidden(source);
    };
    // The handler gets the objects and not the particle systems, and `behind` has already made
    // their sources inactive, so a guest starts without a smell.
    violations.smellParticles = {art::AddFumes(behind("Fumes")).Owner(),
                                 art::AddStinkLines(behind("Stink lines")).Owner()};
    // Wide enough to hold the carried items, so that they are never in the way of the needle or the cloth.
    violations.capsuleCollider = guest.Add<CapsuleCollider>(0.42f, 2, kUp);
    violations.capsuleCollider->SetEnabled(false);
    return violations;
}

void AddCarriedItems(const Stage& stage, NpcHotelViolationsHandler& violations, const art::GuestModel& model) {
    auto& hologram = violations.Owner().Add<ChangeToHologramHandler>();
    // Only the body's renderers are known here. AddCold appends the nose to this list later, and
    // an assignment after that would drop it.
    hologram.skinnedMeshRenderers = model.renderers;
    hologram.hologramGreen = {Shading::Hologram, Rgb(0x2cff7a)};
    hologram.hologramRed = {Shading::Hologram, Rgb(0xff2a1e)};

    ParticleSystem& poof = art::AddPoof(model.chest->AddChild("Item poof", kForward * 0.2f));
    // The id picks both the hiding place and the item, and dangerousItems is filled in the same
    // order. Id 1, for example, sits at (-0.02, -0.02, 0) from the chest, turned by (0, 180, -10).
    // If kCarriedItemCount grows, add a row to kHidingPlaces too: the compiler accepts a short
    // list and fills the rest with default values.
    for (int id = 0; id < art::kCarriedItemCount; ++id) {
        const auto [place, tilt] = kHidingPlaces[id];
        const art::Contraband& contraband = art::CarriedItem(id);
        Object& item = Hidden(model.chest->AddChild(contraband.name, place, {0, 180, tilt}));
        item.tag = Tag::DangerousItem;
        // The player's aim ignores this layer, so a hidden item does not catch it in place of the
        // guest.
        item.layer = Layer::ConcealedItems;
        hologram.meshRenderers.push_back(item.Add<MeshRenderer>(contraband.mesh, Material{Shading::Concealed}));
        item.Add<SphereCollider>(art::kCarriedItemSize * 0.6f);
        item.Add<InteractableMaker>();

        auto& action = item.Add<DangerousItemAction>();
        action.npc = violations;
        // One poof serves all the items of a guest.
        action.parti = poof;
        stage.PlayOn(action.sfxEvent, Sound::ItemTaken);
        violations.dangerousItems.push_back(item);
    }
}

void AddVoice(NpcHotelViolationsHandler& violations, const Voice& voice) {
    Object& guest = violations.Owner();
    // It has no clip of its own yet. AddCold watches this very source to time the spray, so it
    // must exist by then.
    violations.sneezeAud = guest.Add<AudioSource>();
    auto& cries = guest.Add<NpcSfxHandler>();
    for (const Sound sneeze : voice.sneezes) violations.sneezeSfx.push_back(art::ClipOf(sneeze));
    for (const Sound ouch : voice.ouches) cries.ouch.push_back(art::ClipOf(ouch));
}

// Comes after the hologram and the voice, which it builds on.
void AddCold(NpcHotelViolationsHandler& violations, const art::GuestModel& model) {
    // The drop, the drips and the spray are all children of this one object, so switching it on or
    // off shows or hides the whole cold.
    Object& nose = Hidden(model.noseTip->AddChild("Sore nose"));
    violations.runnyNoseParticles = {nose};
    // Green in the x-ray like the rest of the body, or it would pass for a red item.
    auto& hologram = *violations.Owner().Get<ChangeToHologramHandler>();
    hologram.skinnedMeshRenderers.push_back(nose.Add<SkinnedMeshRenderer>(art::SoreNose()));

    Object& dewdrop = AddModel(nose, "Dewdrop", art::Dewdrop(), {0.016f, -0.012f, -0.004f});
    // The drips start at the lower end of the drop: its own position, lowered by its length.
    art::AddNoseDrips(nose.AddChild("Drips", dewdrop.Local().position - kUp * art::kDewdropLength));
    Sway(dewdrop, 0.6f).scale = Vec3(0.9f, 1.45f, 0.9f);

    const Ref<ParticleSystem> spray = art::AddSneezeSpray(nose.AddChild("Sneeze", {}, {-15, 0, 0}));
    // Both must hold, so neither the sound nor the animation alone sets off the spray. The state's
    // name has to match the one in the animator's controller.
    const auto isSneezing = [voice = violations.sneezeAud, animator = model.animator] {
        return voice->IsPlaying() && animator->IsInState("Sneeze");
    };
    OnRise(nose, isSneezing, [spray] { spray->Play(); });
}

// The guard's blow stops the animator.
void AddFlight(Object& guest, const art::GuestModel& model) {
    const Ref<ParticleSystem> trail = art::AddSmokeTrail(model.hips->AddChild("Trail", {0, -0.4f, -0.2f}));
    // The pose waits until the animator is off, since a running animator drives the same bones.
    Once(
        guest, [animator = model.animator] { return !animator->IsEnabled(); },
        [skeleton = model.bodyRenderer->skeleton, trail] {
            art::PoseAsFlung(*skeleton);
            trail->Play();
        });
}

// What the spray, the needle and the cloth do to a guest.
void AddTreatments(const Stage& stage, Object& guest, const art::GuestModel& model) {
    auto& effects = guest.Add<VfxHandler>();
    effects.sparkle = art::AddSparkle(model.chest->AddChild("Sparkle", {0, 0.2f, 0.25f}));

    auto& girth = guest.Add<FatHandler>();
    girth.fatBlendShape = model.bodyRenderer;
    // The template starts thin; the blend shape belongs to the same body renderer that AddFlight
    // poses.
    girth._weight = FatHandler::kThin;
    girth.particles = art::AddDeflatingAir(model.chest->AddChild("Escaping air", {0, -0.1f, 0.25f}));
    girth.dt = guest.Add<TweenAnimation>();
    girth.dt->scale = Vec3(1.08f, 0.95f, 1.08f);
    girth.dt->seconds = 0.1f;
    girth.dt->loops = 8;
    girth.dt->loopStyle = LoopStyle::BackAndForth;
    // The sound follows the wobble itself, so whatever starts the tween is heard without a call of
    // its own.
    OnRise(
        guest, [wobble = girth.dt] { return wobble->IsPlaying(); }, stage.Plays(Sound::Deflate));

    auto& nose = guest.Add<NoseWipeAtNpcHandler>();
    nose.wipeAnimation = Hidden(AddModel(*model.noseTip, "Wiping cloth", art::HeldCloth(), {-0.05f, -0.17f, 0.08f}));
    nose.wipeAnimation->SetLocalScale(Vec3(1.4f));
    // Showing the cloth is enough to start its sound. The sway then carries it 0.1 across and 0.03
    // up from where it was placed.
    nose.wipeAnimation->Add<AudioSource>(art::ClipOf(Sound::Wipe)).playWhenShown = true;
    Sway(*nose.wipeAnimation, 0.13f).position = Vec3(0.05f, -0.14f, 0.08f);
    nose.anyEvent.Wire(effects, &VfxHandler::PlaySparkle);
    stage.PlayOn(nose.anyEvent, Sound::Sparkle);
}

void AddCloseUp(Object& guest, const art::GuestModel& model) {
    auto& closeUp = guest.Add<LookAtNpcHandler>();
    // Not on a bone: the camera would shake with every breath.
    closeUp.lookTarget = guest.AddChild("Look target", kUp * 1.47f);
    // The HUD's hint reads the caption of a focused interactable without checking that there is
    // one, so a guest who can be used must have it.
    guest.Add<Caption>("Check the passport and clothes");
    auto& interactable = guest.Add<InteractableMaker>();
    interactable.isRootChildrenProfileForOutline = true;
    interactable.anyEvent.Wire(closeUp, &LookAtNpcHandler::LookAtNpcStart);

    // Stands 1.5 in front of the head and is turned round to face it. With the clip planes at 0.8
    // and 2.1, the picture takes in what lies from 0.7 before the head to 0.6 behind it, and the
    // street beyond is replaced by the plain background.
    Object& booth = Hidden(model.head->AddChild("Photo camera", {0, -0.005f, 1.5f}, {0, 180, 0}));
    auto& camera = booth.Add<Camera>();
    camera.SetEnabled(false);
    camera.fieldOfView = 34;
    camera.nearClip = 0.8f;
    camera.farClip = 2.1f;
    camera.cullingMask = ~LayerMask{Layer::PlayerHands, Layer::Props};
    camera.background = Rgb(0xbfdcec);
    auto& photographer = booth.Add<ScreenshotTaker>();
    photographer.targetCamera = camera;
    // Relies on AddLocomotion having added the controller.
    guest.Get<NpcController>()->screenshotTaker = photographer;
}

// At the desk the guest says hello, and stays the same person whatever the Clothes button draws.
void AddArrival(const Stage& stage, Object& guest, const art::GuestModel& model, Sound greeting) {
    // The control is the one that AddCloseUp adds. This runs a single time, so a guest whose
    // control goes off and on again does not repeat the greeting.
    Once(
        guest, [control = guest.Get<InteractableMaker>()] { return control->CanInteract(); },
        [hair = model.hair, greet = stage.Plays(greeting)] {
            art::KeepFace(hair);
            greet();
        });
}

}  // namespace

Object& GuestTemplate(const Stage& stage, Gender gender, std::string age) {
    const bool isMale = gender == Gender::Male;
    const Voice& voice = isMale ? kMaleVoice : kFemaleVoice;
    Object& guest = Object::CreateTemplate("Guest");
    guest.tag = Tag::Npc;
    guest.layer = Layer::Npc;
    const art::GuestModel model = art::BuildGuest(guest, isMale ? art::Build::Male : art::Build::Female);

    // AddCold needs the hologram handler from AddCarriedItems and the source from AddVoice,
    // AddCloseUp needs the controller from AddLocomotion, and AddArrival needs the interactable
    // from AddCloseUp. Keep these pairs in order when adding a step.
    AddLocomotion(guest, model);
    AddWardrobe(guest, model, gender);
    NpcHotelViolationsHandler& violations = AddViolations(guest, model);
    violations.AgePassport = std::move(age);
    AddCarriedItems(stage, violations, model);
    AddVoice(violations, voice);
    AddCold(violations, model);
    AddTreatments(stage, guest, model);
    AddCloseUp(guest, model);
    AddArrival(stage, guest, model, voice.greeting);
    AddFlight(guest, model);
    return guest;
}

AnimatorControllerPtr ControllerAtDesk() { return WithFaint(*art::DeskController()); }

}  // namespace scenes
