/*
 * Builds the street as scenery, shop signs and two lanes of traffic, and registers it as a scene.
 * BuildStreet only lays the lanes and gives the ambience handler its splines and car pool. The
 * cars come by another path: RegisterStreet registers a factory for the vehicle list, which
 * registers a template for each vehicle and loads it into the list.
 */
#include "scenes/place/Street.h"

#include "art/place/Plan.h"
#include "art/place/Town.h"
#include "art/place/Vehicles.h"
#include "engine/animation/SplineAnimator.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextPictures.h"
#include "game/ambience/CityAmbienceHandler.h"
#include "game/ambience/RefForObjects.h"
#include "game/ambience/WheelRotater.h"
#include "scenes/place/Scenery.h"

namespace scenes {
namespace {

using namespace art::plan;

constexpr float kDriveSeconds = 17;
constexpr float kHiddenX = -24;

// From behind the shops at the south end to behind those at the north, `fromKerb` metres from the hotel's kerb.
std::vector<Vec3> Lane(float fromKerb) {
    // Each bend leaves the side street 4 before the corner and joins the straight 4 after it, with
    // one point 1.2 inside the corner on both axes to round it off.
    constexpr float kBend = 4, kSpacing = 8;
    const float x = kKerb - fromKerb, south = kRoadSouth + fromKerb, north = kRoadNorth - fromKerb;
    const float cut = kBend * 0.3f;
    std::vector<Vec3> points{
        {kHiddenX, 0, south}, {x - 2 * kBend, 0, south}, {x - kBend, 0, south}, {x - cut, 0, south + cut}};
    // Stopping short of the north bend keeps the points from bunching up: the gap between the last
    // one here and the start of the bend is more than 4 and at most 12.
    for (float z = south + kBend; z < north - kBend - kSpacing / 2; z += kSpacing) points.emplace_back(x, 0, z);
    points.insert(points.end(), {{x, 0, north - kBend},
                                 {x - cut, 0, north - cut},
                                 {x - kBend, 0, north},
                                 {x - 2 * kBend, 0, north},
                                 {kHiddenX, 0, north}});
    return points;
}

void AddTraffic(Object& root) {
    const std::vector<Vec3> northbound = Lane(kRoadWidth * 0.27f), southbound = Lane(kRoadWidth * 0.75f);
    Object& lanes = root.AddChild("Lanes", {0, kRoadLevel, 0});
    Object& traffic = root.AddChild("Traffic", northbound.front());
    CityAmbienceHandler& handler = traffic.Add<CityAmbienceHandler>();
    handler.carPool = traffic.Add<ObjectPool>();
    handler.splineContainer1 = lanes.AddChild("Northbound").Add<Spline>(northbound);
    // Lane always runs from south to north, so the far lane is reversed to make its cars drive
    // south. The round brackets matter: with braces this would be a vector of two iterators.
    handler.splineContainer2 =
        lanes.AddChild("Southbound").Add<Spline>(std::vector(southbound.rbegin(), southbound.rend()));
}

void AddShopSigns(Object& root) {
    constexpr float kMetresPerPixel = 0.016f;
    for (const auto& [name, center] : art::ShopSigns()) {
        SpriteRenderer& sign = root.AddChild("ShopSign", center, {0, -90, 0}).Add<SpriteRenderer>();
        sign.texture = TextTexture(name, {.size = 48, .bold = true});
        // The sign takes its size from the rendered text, so a longer name gets a wider sign at
        // the same letter height: 250 pixels come to 4 metres.
        sign.size = Vec2(sign.texture->Pixels().width, sign.texture->Pixels().height) * kMetresPerPixel;
    }
}

void BuildVehicle(Object& car, const art::Vehicle& vehicle) {
    car.Add<MeshRenderer>(vehicle.body);
    car.Add<SplineAnimator>().seconds = kDriveSeconds;
    // One wheel position is mirrored by sign into all four: (a, b, c) becomes (±a, b, ±c), with
    // the height unchanged.
    for (const Vec3& corner : {Vec3(1, 1, 1), Vec3(-1, 1, 1), Vec3(1, 1, -1), Vec3(-1, 1, -1)}) {
        Object& wheel = car.AddChild("Wheel", vehicle.wheel * corner);
        wheel.Add<MeshRenderer>(art::Wheel()).castsShadow = false;
        wheel.Add<WheelRotater>();
    }
}

std::shared_ptr<RefForObjects> MakeVehicleList() {
    auto list = std::make_shared<RefForObjects>();
    for (const art::Vehicle& vehicle : art::Vehicles()) {
        const std::string path = std::string("Vehicles/") + vehicle.name;
        // The template keeps a reference to the vehicle and may run long after this loop, so the
        // list from art::Vehicles() has to outlive it.
        Resources::RegisterTemplate(path, [&vehicle](Object& car) { BuildVehicle(car, vehicle); });
        // Must follow the registration above, as it looks up the same path.
        list->vehicles.push_back(Resources::LoadTemplate(path));
    }
    return list;
}

}  // namespace

void BuildStreet() {
    Object& root = Object::Create("Street");
    AddScenery(root, "Road", art::Road(), {}, Shadow::None);
    AddScenery(root, "Houses", art::Houses());
    AddScenery(root, "Trees", art::StreetTrees());
    AddScenery(root, "Distance", art::Distance(), {}, Shadow::None);
    AddShopSigns(root);
    AddTraffic(root);
}

void RegisterStreet() {
    SceneManager::Register({std::string(kStreetScene), BuildStreet, {art::Houses, art::Distance, art::Vehicles}});
    Resources::Register<RefForObjects>(std::string(RefForObjects::kResourcePath), MakeVehicleList);
}

}  // namespace scenes
