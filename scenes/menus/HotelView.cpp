/*
 * Sets up the hotel, its street, the moving camera and the waiting people for the menus. A menu
 * calls BuildHotelView with a shot of its own, and BuildCrowd as well if it wants the guard and
 * the line. Guests get their looks from BuildDressedGuest, which shows one choice from a list of
 * parts and hides the others. HotelViewPreparations gives the slow work as separate steps, so that
 * it can be done ahead of the scene.
 */
#include "scenes/menus/HotelView.h"

#include "art/people/GuestControllers.h"
#include "art/people/Staff.h"
#include "art/place/Town.h"
#include "art/props/Luggage.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "scenes/Sway.h"
#include "scenes/place/Place.h"
#include "scenes/place/Scenery.h"
#include "scenes/place/Street.h"

namespace scenes {

using art::Build;

namespace {

constexpr float kDriftSeconds = 14;

struct Bystander {
    // The second number is the depth, not the height: {-0.95, 0.5} stands on the ground at x -0.95
    // and z 0.5.
    Vec2 spot;
    float yaw;
    Build build;
    // Places in the lists of the guest's model, and in that of the ways to stand.
    int hair, outfit, idle;
};

// Hair and outfit wrap round, but idle is used as a plain index into IdleVariations and must stay
// inside that list. The highest in use is 4.
constexpr Bystander kLine[] = {
    {{-0.95f, 0.5f}, 180, Build::Female, 1, 0, 0}, {{-1.55f, 2.1f}, 185, Build::Male, 1, 1, 3},
    {{-2.15f, 3.7f}, 170, Build::Female, 3, 2, 1}, {{-2.65f, 5.4f}, 195, Build::Male, 0, 3, 4},
    {{-1.55f, 7.1f}, 170, Build::Female, 0, 4, 2}, {{-1.9f, 8.8f}, 190, Build::Male, 4, 0, 2},
    {{-2.1f, 10.5f}, 180, Build::Male, 3, 2, 1},
};

void ShowOnly(const std::vector<Ref<Object>>& parts, int index) {
    // With three parts, index 4 shows part 1. An empty list does not reach the remainder, which
    // would divide by zero.
    for (const Ref<Object>& part : parts) part->SetActive(part == parts[index % parts.size()]);
}

void AddGuest(Object& crowd, const Bystander& guest) {
    Object& root = crowd.AddChild("Bystander", {guest.spot.x, 0, guest.spot.y}, kUp * guest.yaw);
    const art::GuestModel model = BuildDressedGuest(root, guest.build, guest.hair, guest.outfit);
    // Each guest gets a copy, since a clip overridden in the shared controller would change the
    // stance of the others.
    auto controller = std::make_shared<AnimatorController>(*art::WalkingController());
    controller->OverrideClips(art::kIdleClipName, [&] { return art::IdleVariations()[guest.idle]; });
    model.animator->SetController(controller);
}

}  // namespace

art::GuestModel BuildDressedGuest(Object& root, Build build, int hair, int outfit) {
    const art::GuestModel model = art::BuildGuest(root, build);
    ShowOnly(model.hair, hair);
    // One number picks the shirt, the shoes and the lower garment, and each list wraps by its own
    // length.
    for (const auto* parts : {&model.shirts, &model.shoes, model.skirts.empty() ? &model.pants : &model.skirts}) {
        ShowOnly(*parts, outfit);
    }
    // The loop passed over the pants of a model with skirts, so they are turned off here.
    if (!model.skirts.empty()) model.pants.front()->SetActive(false);
    return model;
}

void BuildHotelView(const Shot& shot) {
    BuildPlace();
    BuildStreet();

    // The camera rides on a boom that turns about the target.
    Object& boom = Object::Create("Boom", shot.target);
    // The offset is measured from the boom, so turning the boom takes the camera along an arc, at
    // a fixed distance and still aimed at the target.
    Object& camera = boom.AddChild("Camera", shot.from - shot.target);
    camera.LookAt(shot.target);
    auto& lens = camera.Add<Camera>();
    lens.fieldOfView = shot.fieldOfView;
    // So that the people stay between the controls.
    lens.narrowestAspect = Canvas::kReferenceSize.x / Canvas::kReferenceSize.y;
    Sway(boom, kDriftSeconds).spinDegrees = kUp * shot.swingDegrees;
}

void BuildCrowd() {
    Object& crowd = Object::Create("Crowd");
    art::BuildGuard(crowd.AddChild("Guard", {0.3f, 0, 0.75f}, kUp * 215.f));
    for (const Bystander& guest : kLine) AddGuest(crowd, guest);
    AddScenery(crowd, "Suitcase", art::Bag(0), {{-1.6f, 0, 0.7f}, Euler(0, -20, 0)});
}

std::vector<std::function<void()>> HotelViewPreparations() {
    auto steps = PlacePreparations();
    steps.insert(steps.end(), {art::Houses, art::Distance, art::WalkingController});
    for (const Build build : {Build::Male, Build::Female}) {
        // The model is dropped, as only the work of building it counts. The step runs after the
        // loop is over, so it holds its own copy of build.
        steps.push_back([build] { art::BuildGuest(Object::CreateTemplate("Rehearsal"), build); });
    }
    steps.push_back([] { art::BuildGuard(Object::CreateTemplate("Rehearsal")); });
    steps.push_back([] { art::BuildOfficer(Object::CreateTemplate("Rehearsal"), 0); });
    return steps;
}

}  // namespace scenes
