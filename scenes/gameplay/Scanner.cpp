/*
 * Builds the luggage corner: a scanner with a status screen, the bags that guests bring, and one
 * enlarged view of a scanned bag. Scanning a bag hides it and shows the view, whose
 * DangerousBagHandler is handed the bag and then places the item. Each luggage item exists twice:
 * one copy lies in the view and can be taken, and a hidden one flies out along a shared path. The
 * poof, the kapaw and the view are shared by all bags.
 */
#include "art/effects/Effects.h"
#include "art/props/Contraband.h"
#include "art/props/Luggage.h"
#include "engine/animation/SplineAnimator.h"
#include "engine/render/WorldText.h"
#include "game/tools/RemoveDangerousLuggageHandler.h"
#include "game/ui/ZaredEdedAroVfx.h"
#include "scenes/Sway.h"
#include "scenes/Watch.h"
#include "scenes/gameplay/Stage.h"

namespace scenes {

using art::Sound;

namespace {

constexpr Vec3 kScannerSpot{-2.12f, 0, 0.72f};
constexpr float kScannerYaw = -20;
// The scanner shows the bag larger than life, so that the item can be told from the desk.
constexpr float kMagnification = 1.35f;
constexpr const char* kIdleStatus = "Waiting for luggage...";

// Up out of the bag and towards the player.
const std::vector<Vec3> kWayOut = {art::kScannerBagSpot + art::kScannedItemSpot * kMagnification,
                                   {0.45f, 1.62f, -0.55f},
                                   {0.6f, 1.78f, -1.5f},
                                   {0.72f, 1.62f, -2.55f}};

// The machine gets two boxes: the tunnel, which belongs to the control, and the table, which is a
// plain collider on the same object.
Object& AddMachine(Object& corner) {
    Object& machine = AddModel(corner, kIdleStatus, art::Scanner());
    MakeInteractable(machine, art::kScannerTunnel, Caption("Hand the bag back"));
    machine.Add<BoxCollider>(art::kScannerTable.Size(), art::kScannerTable.Center());

    // The machine's name is its status.
    const Ref<WorldText> screen = machine.AddChild("Screen", art::kScannerScreenCenter).Add<WorldText>();

    screen->style = {.size = 0.11f, .bold = true};
    screen->box = art::kScannerScreenSize * 0.94f;
    screen->color = Rgb(0x9dffd2);
    // The text is copied from the name every frame, so a new status is set by renaming the
    // machine. Text written straight to the screen would be overwritten.
    EveryFrame(machine, [machine = Ref(machine), screen] { screen->text = machine->name; });
    return machine;
}

// The animator moves the outer object and the sway turns the model inside it, so the two motions
// do not overwrite each other. It hangs from the corner, not from the view, and so needs the
// magnification for itself.
Object& AddFlyingItem(Object& corner, Spline& wayOut, const art::Contraband& contraband) {
    Object& flying = corner.AddChild("Flying item");
    flying.SetLocalScale(Vec3(kMagnification));
    flying.SetActive(false);
    auto& flight = flying.Add<SplineAnimator>();
    flight.container = wayOut;
    flight.seconds = 4;
    flight.ease = Ease::Out;
    flight.faceAlongPath = false;
    // It struggles, with its best side to the player.
    Sway(AddModel(flying, "Model", contraband.mesh, {}, {0, -20, -11}), 0.32f).eulerDegrees = Vec3(0, 12, 11);
    return flying;
}

// The path starts at the item's place in the enlarged view, so the flying copy sets out from where
// the item was seen. The kapaw waits at its last point.
void AddItems(const Stage& stage, Object& corner, DangerousBagHandler& view) {
    auto& wayOut = corner.Add<Spline>(kWayOut);
    ParticleSystem& kapaw = art::AddKapaw(corner.AddChild("Kapaw", kWayOut.back()));
    kapaw.Owner().SetLocalScale(Vec3(0.7f));
    kapaw.Owner().Add<AudioSource>(art::ClipOf(Sound::Kapaw));

    for (int id = 0; id < art::kLuggageItemCount; ++id) {
        const art::Contraband& contraband = art::LuggageItem(id);
        Object& item = AddModel(view.Owner(), contraband.name, contraband.mesh, art::kScannedItemSpot);
        item.SetActive(false);
        // Items are added in order of id, so the index in gb is the id of art::LuggageItem.
        view.gb.push_back(item);

        // Half the box is 0.6 of the item's size, so the whole is 1.2 times as large and leaves a
        // margin for the aim.
        const Vec3 reach(art::kLuggageItemSize * 0.6f);
        auto& removal = item.Add<RemoveDangerousLuggageHandler>();
        removal.dangerousBagHandler = view;
        removal.removedObject = AddFlyingItem(corner, wayOut, contraband);
        removal.interactableMaker = MakeInteractable(item, {-reach, reach}, Caption("Take it out of the bag"));
        removal.kapaw = kapaw;
        stage.PlayOn(removal.interactableMaker->anyEvent, Sound::ItemPulledOut);
    }
}

void AddBags(const Stage& stage, Object& corner, DangerousBagHandler& view) {
    for (int index = 0; index < art::kBagCount; ++index) {
        Object& bag = AddModel(corner, "Bag", art::Bag(index), art::kScannerBagSpot);
        bag.SetActive(false);
        SceneEvent<>& scan = MakeInteractable(bag, Standing(art::kBagSize * 1.1f), Caption("Scan the bag")).anyEvent;
        // The order matters: the handler is given the bag before the bag is hidden, and the view
        // is active by the time the item is placed in it.
        scan.Wire(view, &DangerousBagHandler::StoreBag, Ref(bag))
            .Wire(bag, &Object::SetActive, false)
            .Wire(view.Owner(), &Object::SetActive, true)
            .Wire(view, &DangerousBagHandler::PlaceDangerousItem);
        stage.PlayOn(scan, Sound::ScannerRun);
        stage.hub.luggageBags.push_back(bag);
    }
}

}  // namespace

void BuildScanner(const Stage& stage) {
    Object& corner = Object::Create("Luggage corner", kScannerSpot, kUp * kScannerYaw);
    ParticleSystem& poof = art::AddPoof(corner.AddChild("Bag poof", art::kScannerBagSpot + Vec3(0, 0.25f, -0.15f)));
    stage.hub.luggageSpotParticles = poof;
    stage.PlayOn(stage.hub.sfxEventLuggage, Sound::LuggagePoof);

    Object& scanned = AddModel(corner, "Scanned bag", art::ScannedBag(), art::kScannerBagSpot);
    scanned.SetLocalScale(Vec3(kMagnification));
    // The view starts hidden, and scanning a bag is what shows it.
    scanned.SetActive(false);
    scanned.Add<ZaredEdedAroVfx>().vfx = poof;
    stage.hub.scannedBags = {scanned};
    auto& view = scanned.Add<DangerousBagHandler>();
    // AddItems and AddBags attach their objects and events to this view, so it has to exist first.
    view.luggageScanner = AddMachine(corner);

    AddItems(stage, corner, view);
    AddBags(stage, corner, view);
}

}  // namespace scenes
