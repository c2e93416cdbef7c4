#pragma once

#include "engine/render/mesh.h"

// Simple shapes, centred on the origin. The round ones have y for their axis.
namespace polvera::art {

/// Flat in x and z, facing up.
Mesh Plane(Vec2 size);
/// Each face shows the whole texture, upright on the sides.
Mesh Box(Vec3 size);
/// A box whose edges catch the light: cut off when `steps` is 1, rounder with more. Texture coordinates are metres.
Mesh BevelledBox(Vec3 size, float bevel, int steps = 1);
Mesh Cylinder(float radius, float height, int segments = 16);
/// Cut off unless the top's radius is 0.
Mesh Cone(float bottomRadius, float topRadius, float height, int segments = 16);
Mesh Sphere(float radius, int segments = 16);
/// `radius` reaches the middle of the tube.
Mesh Torus(float radius, float tubeRadius, int segments = 24, int tubeSegments = 8);

}  // namespace polvera::art
