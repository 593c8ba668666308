/*
 * Builds the fixed part of a scene under one "Place" root: light, ground with its navigation
 * surface, hotel, furniture, door hinges and billboards. Everything with a mesh but the door wings
 * goes through AddScenery, and what guests must walk round also gets a box collider. BuildPlace
 * returns references to the hinges and billboard faces, since a scene moves or fills those later.
 * The furniture table is read twice, once to place the pieces and once by PlacePreparations to
 * list their mesh functions, so a new entry reaches both.
 */
#include "scenes/place/Place.h"

#include "art/place/Forecourt.h"
#include "art/place/Furniture.h"
#include "art/place/Hotel.h"
#include "art/place/Plan.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/place/Scenery.h"

namespace scenes {
namespace {

using namespace art::plan;

// A position on the ground plan, with the turn about the vertical axis in degrees. The height is
// passed to PlaceAt separately.
struct Spot {
    float x, z, yaw = 0, scale = 1;
};

struct Furnishing {
    const char* name;
    // A function rather than a mesh, so that filling the table makes no meshes. That waits until
    // AddFurniture or a preparation step calls it.
    MeshPtr (*mesh)();
    // Of the box that guests walk round.
    Vec3 size;
    std::vector<Spot> spots;
};

// The table is made on the first call and kept for the rest of the run, so the reference stays
// valid.
const std::vector<Furnishing>& Furnishings() {
    static const std::vector<Furnishing> furnishings{
        {"Lamp",
         art::StreetLamp,
         {0.3f, 4, 0.3f},
         {{-4.5f, -4.5f}, {-4.7f, 1.95f, 180}, {-4.5f, 9.5f}, {-4.5f, 18.5f}}},
        {"Palm", art::PalmTree, {0.9f, 4, 0.9f}, {{-4.2f, 6.6f, 60, 1.05f}, {-4.2f, 15, 200}, {3.6f, -4.5f, 180}}},
        {"Topiary", art::DoorTopiary, {0.7f, 2, 0.7f}, {{4.45f, 3.05f}, {4.45f, 6.95f}}},
        {"Flowers",
         art::FlowerTub,
         {2, 0.7f, 0.6f},
         {{4.5f, -7, 90}, {4.5f, -1, 90}, {4.5f, 11, 90}, {0.5f, 8}, {-4.4f, 11.6f, 90}}},
        {"Fountain", art::Fountain, {2.6f, 2, 2.6f}, {{1.7f, 12.5f}}},
        {"Table", art::CafeTable, {1.8f, 2, 1.8f}, {{1.2f, 21}, {2.6f, -10, 20}}},
        {"Trolley", art::LuggageTrolley, {1.3f, 1.9f, 0.7f}, {{3.3f, 8.2f, 20}}},
        {"Bench", art::Bench, {1.6f, 0.9f, 0.6f}, {{4.4f, 1.3f, 90}}},
        {"Hydrant", art::Hydrant, {0.3f, 0.8f, 0.3f}, {{-4.55f, -1.8f}}},
        // Refused guests pass it on the street's side, clear of the player, and vanish behind it.
        {"Kiosk", art::FlowerKiosk, art::kKioskSize + kForward * 0.6f, {{-1.55f, -7.3f, 180}}},
    };
    return furnishings;
}

Transform PlaceAt(const Spot& spot, float y = 0) {
    return {{spot.x, y, spot.z}, Euler(0, spot.yaw, 0), Vec3(spot.scale)};
}

// The corners may come in any order, as the size is the absolute difference and the centre is half
// the sum. Heights of -1 and 0 give a box 1 high centred at -0.5, so its top is level with 0.
void AddSolid(Object& object, Vec3 corner, Vec3 oppositeCorner) {
    object.Add<BoxCollider>(glm::abs(oppositeCorner - corner), (corner + oppositeCorner) / 2.f);
}

void AddLight(Object& root) {
    Lighting& lighting = root.AddChild("Light").Add<Lighting>();
    lighting.sunColor = Rgb(0xffe0b0);
    lighting.skyFill = Rgb(0xa0aadc);
    lighting.groundFill = Rgb(0xb49484);
    lighting.horizonColor = Rgb(0xffe8d6);
    // The haze starts early, so that the guest at the desk stands out from the busy street behind.
    lighting.hazeStart = 10;
    lighting.hazeEnd = 380;
}

void AddGround(Object& root) {
    constexpr float kBack = kHotelFront + kLobbyDepth;
    Object& ground = AddScenery(root, "Ground", art::Paving(), {}, Shadow::None);
    AddSolid(ground, {kKerb, -1, kRoadSouth}, {kBack, 0, kRoadNorth});
    AddSolid(ground, {kSideStreetEnd, -1, kRoadSouth}, {kKerb, kRoadLevel, kRoadNorth});
    // Guests find their way only inside these bounds, which start at the kerb and so leave out the
    // road, although the solid ground goes on beneath it.
    ground.Add<NavMeshSurface>(Bounds{{kKerb, -0.5f, kHotelSouth}, {kBack, 2.5f, kLineEnd}});
    AddScenery(root, "Carpet", art::RedCarpet(), {}, Shadow::None);
    AddScenery(root, "Ropes", art::RopeBarriers());
    AddScenery(root, "Bunting", art::Bunting());
}

void AddHotel(Object& root) {
    // Narrower than the door, so that guests keep clear of its open wings.
    constexpr float kHalfPassage = 0.65f, kWallBack = kHotelFront + 1.2f, kWallTop = 12;
    Object& hotel = AddScenery(root, "Hotel", art::HotelBuilding());
    // Two blocks leave a gap 1.3 wide around the middle of the door. With a single block across
    // the front there would be no way into the lobby.
    AddSolid(hotel, {kHotelFront, 0, kHotelSouth}, {kWallBack, kWallTop, kDoorZ - kHalfPassage});
    AddSolid(hotel, {kHotelFront, 0, kDoorZ + kHalfPassage}, {kWallBack, kWallTop, kHotelNorth});
    AddScenery(root, "Entrance", art::HotelEntrance());
    AddScenery(root, "Lobby", art::HotelLobby(), {}, Shadow::None);
}

// `side` is 1 for the wing that hangs north of the door's middle, and -1 for the other.
Object& AddDoorWing(Object& root, std::string name, float side) {
    Object& hinge = root.AddChild(std::move(name), {kHotelFront + 0.05f, 0, kDoorZ + side * kDoorWidth / 2});
    // One mesh serves both wings, so the north one is turned half round to reach back towards the
    // middle. The turn sits on this child and not on the hinge, whose own yaw must be 0 when the
    // door is shut.
    Object& wing = hinge.AddChild("Wing", {}, {0, side > 0 ? 180 : 0, 0});
    wing.Add<MeshRenderer>(art::DoorWing()).castsShadow = false;
    wing.AddChild("Pane").Add<MeshRenderer>(art::DoorPane(), Material{Shading::Glass});
    return hinge;
}

void AddFurniture(Object& root) {
    for (const auto& [name, mesh, size, spots] : Furnishings()) {
        // The collider is centred half its height above the object's origin, so that it stands on
        // the ground: a lamp 4 high gets its centre at 2.
        for (const Spot& spot : spots)
            AddScenery(root, name, mesh(), PlaceAt(spot)).Add<BoxCollider>(size, kUp * size.y / 2.f);
    }
}

BillboardFace AddBillboard(Object& root, art::Poster poster, const Spot& spot, float y) {
    Object& face = AddScenery(root, "Billboard", art::Billboard(poster), PlaceAt(spot, y))
                       .AddChild("BillboardFace", art::kBillboardFace);
    // Undoes the board's scale, so that whatever is hung on the face is not enlarged a second
    // time. At a spot scale of 1.55 the face gets about 0.645, which multiplies back to 1, and the
    // enlargement is reported in the size instead.
    face.SetLocalScale(Vec3(1 / spot.scale));
    return {face, art::kBillboardSize * spot.scale};
}

}  // namespace

Place BuildPlace() {
    Object& root = Object::Create("Place");
    AddLight(root);
    AddGround(root);
    AddHotel(root);
    AddFurniture(root);
    return {.doorPartA = AddDoorWing(root, "DoorPartA", 1),
            .doorPartB = AddDoorWing(root, "DoorPartB", -1),
            .billboards = {AddBillboard(root, art::Poster::Seaside, {-16.6f, 16.8f, -25, 1.55f}, 2.4f),
                           AddBillboard(root, art::Poster::Mountains, {1.7f, 17.5f, 0, 1.05f}, 1.1f)}};
}

// Lists the work without doing any of it: four meshes of the building and forecourt, then one step
// for each of the ten furnishings, 14 in all. The steps drop the meshes that the functions return.
std::vector<std::function<void()>> PlacePreparations() {
    std::vector<std::function<void()>> steps{art::HotelBuilding, art::HotelEntrance, art::Paving, art::RopeBarriers};
    for (const Furnishing& furnishing : Furnishings()) steps.emplace_back(furnishing.mesh);
    return steps;
}

}  // namespace scenes
