/*
 * Builds the queue of guests at the hotel door: places to stand, start, enter and leave, two guest
 * templates, and a door handler that is given both door parts. The sounds and the coin shower are
 * not called by the queue. They hang on watches owned by the door object, which compare the coins,
 * the count of wrong decisions and the door's angle, and react when these rise.
 */
#include "art/effects/Effects.h"
#include "game/ambience/GizmoIdentifier.h"
#include "kit/save/SaveData.h"
#include "scenes/Watch.h"
#include "scenes/gameplay/Guests.h"

namespace scenes {

using art::Sound;

namespace {

// The name is copied into Create and then moved into the label, so these two steps cannot swap
// places.
Object& Marker(std::string name, Vec3 position, float yaw = 0) {
    Object& marker = Object::Create(name, position, kUp * yaw);
    marker.Add<GizmoIdentifier>().label = std::move(name);
    return marker;
}

// Guests are judged out of sight, so the verdict is heard, and coins spring from the door.
void AnnounceVerdicts(const Stage& stage, Object& door) {
    const Ref<ParticleSystem> shower = art::AddCoinShower(door.AddChild("Coin shower", {-1.9f, 0.7f, -1.2f}));
    shower->Owner().SetLocalScale(Vec3(2));
    const auto coins = [] { return SaveData::Instance().Coins; };
    OnRise(door, coins, [shower] { shower->Play(); });
    OnRise(door, coins, stage.Plays(Sound::Coins));
    OnRise(
        door, [line = Ref(stage.line)] { return line->wrongDecisionsCounter; }, stage.Plays(Sound::WrongDecision));
}

}  // namespace

void BuildLine(const Stage& stage, Object& doorPartA, Object& doorPartB) {
    QueueManager& line = stage.line;
    line.queueMode = QueueMode::Manual;
    line.player = Marker("Guest's spot", {0, 0, 0});
    line.queueStartPoint = Marker("Head of the line", {-2, 0, 4}, 180);
    line.acceptHotel = Marker("Inside the hotel", {9, 0, 5});
    line.rejectExit = Marker("Exit", {-4, 0, -11});
    line.maleTemplate = GuestTemplate(stage, Gender::Male, "42");
    line.femaleTemplate = GuestTemplate(stage, Gender::Female, "37");
    line.animControllerBlend = ControllerAtDesk();

    // The door object stands midway between the two parts, and the coin shower is placed relative
    // to that point.
    Object& door = Object::Create("Door", Lerp(doorPartA.Position(), doorPartB.Position(), 0.5f));
    line.doorHandler = door.Add<HotelDoorHandler>();
    line.doorHandler->doorPartA = doorPartA;
    line.doorHandler->doorPartB = doorPartB;
    // The wing counts as open once it has turned by about one degree, so a tiny tremor around zero
    // makes no sound.
    OnRise(
        door, [wing = Ref(doorPartB)] { return wing->Forward().x > 0.02f; }, stage.Plays(Sound::Door));
    AnnounceVerdicts(stage, door);
}

}  // namespace scenes
