/*
 * Assembles guests from meshes that are made once for each build and then shared. BuildGuest sets
 * up the skeleton, the animator and the body, hangs every hair style, garment and non-human look
 * on them as hidden objects, and shows the first of the basic ones. The body's renderer has to
 * exist before any other part, because each takes its skeleton and its blend shape weight from it.
 * KeepFace and PoseAsFlung act on a guest that is already built.
 */
#include "art/people/Guest.h"

#include "art/people/Acting.h"
#include "art/people/Body.h"
#include "art/people/Complexion.h"
#include "art/people/Girth.h"
#include "art/people/GuestControllers.h"
#include "art/people/Persona.h"
#include "art/people/Puppet.h"
#include "art/people/Swivel.h"
#include "art/people/Wardrobe.h"

namespace art {
namespace {

struct Part {
    std::string name;
    FigureMeshes meshes;
};

// A hair style and the body it belongs to. Skin and face are built into the body's mesh, so
// another person means another mesh.
struct Look {
    Part hair;
    FigureMeshes body;
    float stature;
};

// Every mesh for one build.
struct Collection {
    explicit Collection(Build build)
        : physique(build == Build::Male ? MalePhysique() : FemalePhysique()),
          shirts(Make(Shirts(build))),
          pants(Make(Trousers())),
          skirts(Make(Skirts(build))),
          shoes(Make(Shoes())),
          underwear(Make(Underwear(build))),
          accessories(Make(Accessories(build))),
          nonHumans(Make(NonHumanLooks())) {
        for (const Persona& persona : build == Build::Male ? Men() : Women()) {
            // Capturing by reference is enough, as Figure::Make has run the recipe for both levels
            // of detail by the time it returns.
            const auto hair = [&](Figure& figure) { persona.addHair(figure, persona.face); };
            const auto body = [&](Figure& figure) {
                AddBody(figure, persona.face.skin);
                AddHead(figure, persona.face);
            };
            looks.push_back(
                {{persona.style, Figure::Make(physique, hair)}, Figure::Make(physique, body), persona.stature});
        }
    }

    std::vector<Part> Make(std::span<const Garment> garments) const {
        std::vector<Part> parts;
        for (const Garment& garment : garments) parts.push_back({garment.name, Figure::Make(physique, garment.make)});
        return parts;
    }

    // This must stay above the lists: members are initialised in the order they are declared, and
    // Make reads it to fill the others.
    const Physique& physique;
    std::vector<Part> shirts, pants, skirts, shoes, underwear, accessories, nonHumans;
    std::vector<Look> looks;
};

// Each build has its own static, made when first asked for, so a scene with only men never pays
// for the women's meshes.
template <Build kBuild>
const Collection& CollectionFor() {
    static const Collection collection(kBuild);
    return collection;
}

// Adds a part that moves with the body's bones wherever `parent` is, and lists its renderer with
// the others. `guest.bodyRenderer` must be set already.
Object& AddHidden(GuestModel& guest, Object& parent, const Part& part) {
    SkinnedMeshRenderer& renderer = AddSkin(parent, part.name, part.meshes, *guest.bodyRenderer->skeleton);
    renderer.shapeLeader = guest.bodyRenderer;
    renderer.Owner().SetActive(false);
    guest.renderers.push_back(renderer);
    return renderer.Owner();
}

// The objects keep the order of the parts, which callers rely on: a skirt is matched to its shirt
// by index.
std::vector<Ref<Object>> AddHidden(GuestModel& guest, Object& parent, const std::vector<Part>& parts) {
    std::vector<Ref<Object>> objects;
    objects.reserve(parts.size());
    for (const Part& part : parts) objects.push_back(AddHidden(guest, parent, part));
    return objects;
}

void AddLooks(GuestModel& guest, const Collection& collection) {
    for (const Look& look : collection.looks) {
        Object& hair = AddHidden(guest, *guest.body, look.hair);
        // It holds what the body is to become once this style is shown.
        Complexion& complexion = hair.Add<Complexion>();
        complexion.body = guest.bodyRenderer;
        complexion.meshes = look.body;
        complexion.stature = look.stature;
        guest.hair.push_back(hair);
    }
    const auto accessories = AddHidden(guest, *guest.body, collection.accessories);
    // The collection must have at least two accessories; further ones would be built but get no
    // name here.
    guest.accessory1 = accessories[0];
    guest.accessory2 = accessories[1];
}

void AddAnchors(GuestModel& guest, const Skeleton& skeleton, const Physique& physique) {
    const auto bones = BoneMatrices(ModellingPose(physique));
    const auto anchor = [&](Bone bone, const char* name, Vec3 at) -> Object& {
        // `at` is a place in the modelling pose, and the matrix's last column is where the bone
        // is. With a bone at height 1, a point at 1.1 ends up 0.1 above it. Plain subtraction is
        // enough only while the bone's axes match the figure's in that pose.
        return skeleton.bones[bone]->AddChild(name, at - Vec3(bones[bone][3]));
    };
    guest.head = anchor(kHead, "HeadAnchor", kHeadCentre);
    guest.noseTip = anchor(kHead, "NoseAnchor", kHeadCentre + OnFace(0, kNoseY - 0.01f, 0.035f));
    guest.chest = anchor(kChest, "ChestAnchor", {0, 1.1, 0});
    guest.hips = anchor(kHips, "HipsAnchor", {0, 0.8, 0});
    // A little inwards from the arm's axis, on the palm's side.
    guest.rightHand = anchor(kHand, "HandAnchor", {physique.shoulderX - 0.035f, kKnuckleY + 0.015f, 0});
}

}  // namespace

GuestModel BuildGuest(Object& root, Build build) {
    const Collection& collection = build == Build::Male ? CollectionFor<Build::Male>() : CollectionFor<Build::Female>();
    Skeleton& skeleton = AddSkeleton(root, collection.physique);
    GuestModel guest;
    guest.animator = root.Add<Animator>(WalkingController());
    // The first look's body, to go with the first hair style, which is shown below.
    guest.bodyRenderer = AddSkin(root, "Body", collection.looks[0].body, skeleton);
    guest.body = guest.bodyRenderer->Owner();
    // This replaces the whole list, so it has to come before AddLooks starts adding to it.
    guest.renderers = {guest.bodyRenderer};
    AddLooks(guest, collection);
    AddAnchors(guest, skeleton, collection.physique);

    Object& outfit = root.AddChild("Outfit");
    guest.shirts = AddHidden(guest, outfit, collection.shirts);
    guest.pants = AddHidden(guest, outfit, collection.pants);
    guest.skirts = AddHidden(guest, outfit, collection.skirts);
    guest.shoes = AddHidden(guest, outfit, collection.shoes);
    guest.underwear = AddHidden(guest, outfit, collection.underwear);
    // On the root and not on the body, so that they can be seen while the body is hidden.
    guest.nonHumanLooks = AddHidden(guest, root, collection.nonHumans);
    // None of these lists may be empty. Skirts, underwear, accessories and non-human looks stay
    // hidden.
    for (const auto* list : {&guest.hair, &guest.shirts, &guest.pants, &guest.shoes}) list->front()->SetActive(true);

    skeleton.Owner().Add<Swivel>();
    Girth& girth = skeleton.Owner().Add<Girth>();
    girth.body = guest.bodyRenderer;
    // Read before Girth has run, while the bone is still where the skeleton put it. Later it might
    // include the shift for a fat body.
    girth.slimShoulder = skeleton.bones[kShoulder]->Local().position;
    return guest;
}

void KeepFace(const std::vector<Ref<Object>>& hair) {
    // Only the component is turned off. The hair's object stays as it is, shown or hidden.
    for (const Ref<Object>& style : hair) style->Get<Complexion>()->SetEnabled(false);
}

void PoseAsFlung(const Skeleton& skeleton) {
    const BonePose pose = Solve(Flung());
    for (int bone = 0; bone < kBoneCount; ++bone) {
        // The shoulders belong to Girth, which would not put them right until the fatness next
        // changed.
        if (bone != kShoulder && bone != LeftOf(kShoulder)) skeleton.bones[bone]->SetLocal(pose[bone]);
    }
}

}  // namespace art
