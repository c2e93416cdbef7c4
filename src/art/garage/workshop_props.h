#pragma once

#include "engine/core/color.h"
#include "engine/render/mesh.h"

// What stands in a workshop, coloured at the vertices. Each stands on the origin and faces -z.
namespace polvera::art {

/// Two shelves of upright tyres, 2.7 m wide.
Mesh TyreRack(Color frame);
Mesh TyreStack(int count);
/// A cabinet of drawers on castors, 0.6 m deep.
Mesh ToolChest(Vec2 size, Color paint);
/// 2.6 m wide, with a board of tools behind it.
Mesh Workbench(Color paint);
Mesh Lockers(int count, Color paint);
Mesh OilDrum(Color paint);
Mesh TrafficCone();
Mesh RollerDoor(Vec2 size);

}  // namespace polvera::art
