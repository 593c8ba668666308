/*
 * Turns an Errand into a small scene that can be played and then resolved. BuildErrand finds the
 * errand's row in kErrands, lets that row's builder fill a "Subject" child, and sets an effect, a
 * sound and a marker beside it. The builder answers with a Trouble, which decides the ending: with
 * a guest in it, the mood changes under a sparkle; without one, the subject vanishes in a poof.
 * The returned closure holds references to these parts, so it can be called long after the build.
 */
#include "scenes/kit/Errands.h"

#include "art/effects/Effects.h"
#include "art/props/Contraband.h"
#include "art/props/Luggage.h"
#include "art/props/Tools.h"
#include "art/shapes/Solids.h"
#include "art/sound/Sounds.h"
#include "engine/audio/AudioSource.h"
#include "game/ObjectLists.h"
#include "scenes/Sway.h"
#include "scenes/kit/Patrol.h"
#include "scenes/kit/Set.h"
#include "scenes/menus/Poster.h"

namespace scenes {

namespace {

// What is wrong, and the guest who is glad once it is gone.
struct Trouble {
    // Empty for the waiting guest, where nothing has to go away.
    Ref<Object> cause;
    // Set only where the guest stays and cheers up. The impostor leaves it empty, although he is
    // built as a guest too.
    Ref<Animator> guest;
    AnimatorId mood;
    // The arrow and the effect are placed by it. At 1.95 the arrow hangs at 1.95 + 0.28 = 2.23,
    // and the effect sits at 1.95 * 0.55 = 1.07.
    float height = 1.95f;
};

Object& AddMesh(Object& parent, MeshPtr mesh, Vec3 position = {}, float yaw = 180, float scale = 1) {
    Object& model = parent.AddChild("Model", position, {0, yaw, 0});
    model.SetLocalScale(Vec3(scale));
    model.Add<MeshRenderer>(std::move(mesh));
    return model;
}

// The rise is counted from where the object is now, so it has to be placed before it bobs.
void Bob(Object& object, float rise) { Sway(object, 0.55f).position = object.Local().position + kUp * rise; }

Trouble Impatient(Object& root) { return {nullptr, AddExtra(root, 3).animator, "Angry"}; }

// Fumes and stink lines share one parent, so that hiding a single object clears the air.
Trouble Smelly(Object& root) {
    const art::GuestModel guest = AddExtra(root, 2);
    Object& smell = guest.chest->AddChild("Smell");
    art::AddFumes(smell.AddChild("Fumes"));
    art::AddStinkLines(smell.AddChild("Stink lines"));
    return {smell, guest.animator, "Embarrassed"};
}

Trouble Sniffling(Object& root) {
    const art::GuestModel guest = AddExtra(root, 5);
    return {art::AddNoseDrips(guest.noseTip->AddChild("Drips")).Owner(), guest.animator, "Sad"};
}

// Swaps the human body for the first of the other looks, and names the whole subject as the cause:
// he leaves altogether instead of changing his mood.
Trouble Alien(Object& root) {
    const art::GuestModel guest = AddExtra(root, 4);
    SetShown(guest.body, false);
    SetShown(guest.nonHumanLooks.front(), true);
    return {root};
}

// The subject itself is the cause, so both bags go at once.
Trouble Luggage(Object& root) {
    AddMesh(root, art::Bag(1), {0.12f, 0, -0.2f}, 200, 1.6f);
    AddMesh(root, art::Bag(0), {-0.15f, 0, 0.25f}, 165, 1.25f);
    return {.cause = root, .height = 1.1f};
}

// On top of a suitcase.
template <int Item>
Trouble Stowaway(Object& root) {
    // The suitcase goes together with its stowaway, because the cause is their common parent. The
    // item is a template argument because the table holds plain functions that take nothing but
    // the root.
    AddMesh(root, art::Bag(0), {}, 190, 1.4f);
    Bob(AddMesh(root, art::LuggageItem(Item).mesh, kUp * 1.02f, 180, 1.8f), 0.06f);
    return {.cause = root, .height = 1.5f};
}

// Lifted by its scaled radius, so that it stands on the floor instead of sinking into it. The
// sparks are a child of the model: the fuse tip is given in the mesh's own units, and the scale of
// 3 carries it along.
Trouble Bomb(Object& root) {
    constexpr float kScale = 3;
    Object& bomb = AddMesh(root, art::Bomb(), kUp * art::kBombRadius * kScale, 180, kScale);
    art::AddFuseSparks(bomb.AddChild("Sparks", art::kBombFuseTip));
    return {.cause = root, .height = 1.1f};
}

struct ErrandRow {
    std::string_view instruction;
    Trouble (*build)(Object& root);
};

// In the order of Errand.
constexpr ErrandRow kErrands[] = {
    {"Welcome the waiting guest", Impatient},
    {"Freshen up the smelly guest", Smelly},
    {"Wipe the runny nose", Sniffling},
    {"Turn the impostor away", Alien},
    {"Carry the luggage inside", Luggage},
    {"Shoo the cat off the suitcase", Stowaway<0>},
    {"Catch the snake", Stowaway<3>},
    {"Confiscate the dynamite", Stowaway<1>},
    {"Defuse the bomb", Bomb},
};

// The arrow stands on a disc, because the entrance behind it is all gold.
art::Shape Pointer() {
    // Each layer is deeper than the one beneath (0.04, 0.06, 0.08), so that its face stands out in
    // front and is not swallowed by the larger disc.
    const art::Contour arrow{{0, -0.17}, {0.15, 0}, {0.06, 0}, {0.06, 0.15}, {-0.06, 0.15}, {-0.06, 0}, {-0.15, 0}};
    return {art::Extrusion(art::Circle(0.28f, 32), 0.04f).Painted(art::Glowing(theme::kCream)),
            art::Extrusion(art::Circle(0.245f, 32), 0.06f).Painted(art::Glowing(theme::kDeepTeal)),
            art::Extrusion(arrow, 0.08f).Painted(art::Glowing(theme::kGold))};
}

// The meshes are static, so every marker shares one ring and one pin. The post is a child of the
// marker and is therefore active only while the marker is.
Object& AddMarker(Object& root, float height) {
    static const MeshPtr ring = art::Torus(0.58f, 0.035f, 36).Painted(art::Glowing(theme::kGold, 0.6f)).Finish();
    static const MeshPtr pin = Pointer().Finish();
    Object& marker = root.AddChild("Marker");
    AddMesh(marker, ring, kUp * 0.04f);
    Bob(AddMesh(marker, pin, kUp * (height + 0.28f)), 0.12f);
    marker.AddChild("Post", {0.95f, 0, 0.75f}, {0, -35, 0}).Add<Patrol::Post>();
    marker.SetActive(false);
    return marker;
}

// An animator forgets its parameters while its object is hidden.
class Mood final : public Component {
public:
    explicit Mood(AnimatorId emote) : current(emote) {}

    // Clears the old parameter before it sets the new one, so that two moods are not on together.
    // The new one is remembered, so a guest who is hidden and shown again after "Happy" comes back
    // happy, not angry.
    void Change(AnimatorId emote) {
        Owner().Get<Animator>()->SetBool(std::exchange(current, emote), false);
        OnEnable();
    }

private:
    void OnEnable() override { Owner().Get<Animator>()->SetBool(current, true); }

    AnimatorId current;
};

}  // namespace

// The errand's value is the row's index, so a new errand needs its row at the same place in the
// table.
std::string_view InstructionFor(Errand errand) { return kErrands[static_cast<int>(errand)].instruction; }

ErrandParts BuildErrand(Object& root, Errand errand) {
    // The builder gets a child of its own because several return it as the cause. Were that the
    // errand's root, hiding it would take the effect and the sound along.
    const Trouble trouble = kErrands[static_cast<int>(errand)].build(root.AddChild("Subject"));
    const Ref<Mood> mood = trouble.guest ? &trouble.guest->Owner().Add<Mood>(trouble.mood) : nullptr;

    // Set a little towards +z, in front of the subject. A sparkle has a fixed scale, while a poof
    // grows with what it has to cover: 1.1 * 1.3 = 1.43 for the bomb, 1.95 * 1.3 = 2.54 for the
    // impostor.
    Object& effect = root.AddChild("Effect", {0, trouble.height * 0.55f, 0.3f});
    effect.SetLocalScale(Vec3(mood ? 1.5f : trouble.height * 1.3f));
    const Ref<ParticleSystem> burst = mood ? art::AddSparkle(effect) : art::AddPoof(effect);
    const Ref<AudioSource> sound =
        effect.Add<AudioSource>(art::ClipOf(mood ? art::Sound::Sparkle : art::Sound::LuggagePoof));

    return {AddMarker(root, trouble.height), [cause = trouble.cause, mood, burst, sound] {
                SetShown(cause, false);
                if (mood) mood->Change("Happy");
                burst->Play();
                sound->Play();
            }};
}

}  // namespace scenes
