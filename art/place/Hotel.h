#pragma once

#include "engine/render/Mesh.h"

// The hotel's meshes. All but the door's are in world space.
namespace art {

MeshPtr HotelBuilding();
// The portal, and the canopy with its signs.
MeshPtr HotelEntrance();
MeshPtr HotelLobby();

// One wing, reaching from its hinge along +z. Its pane wants a Glass material.
MeshPtr DoorWing();
MeshPtr DoorPane();

}  // namespace art
