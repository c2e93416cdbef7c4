#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

// An eight-sided garage round a turntable, whose top is at the origin. The wall with the sign lies along +z.
namespace polvera::art {

/// The room, with all its light baked in. Its floor shines by adding itself to a dim copy of the room that hangs
/// below it, so draw it against black.
Mesh GarageRoom(Color neon);
std::vector<MaterialPtr> GarageRoomMaterials(Color neon);

/// Takes the scene's light, and the car's shadow.
Mesh Turntable();
std::vector<MaterialPtr> TurntableMaterials(Color neon);

}  // namespace polvera::art
