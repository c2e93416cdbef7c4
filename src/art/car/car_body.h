#pragma once

#include <vector>

#include "art/car/car_design.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

// A car's body, made from its design: one mesh with a part for each material of CarBodyMaterials.
namespace polvera::art {

/// Shell, glasshouse, lamps, bumpers, trim and the cockpit with its driver.
Mesh CarBody(const CarDesign& design);
/// Named "bodycolor", "windows", "brakelights", "headlights", "trim", "chrome", "interior", "wells", "suit".
std::vector<MaterialPtr> CarBodyMaterials(const CarDesign& design);

/// The painted shell alone, mirrored: a closed skin round the body below the glass.
Mesh CarShell(const CarDesign& design);
/// The roof, pillars and glass, open where they stand on the shell.
Mesh CarGlasshouse(const CarDesign& design);
Mesh CarDetails(const CarDesign& design);
Mesh CarCockpit(const CarDesign& design);

/// A few hundred points whose convex hull is the body, for its collider.
std::vector<Vec3> CarHullPoints(const CarDesign& design);

/// Where things sit, for the object template.
struct CarPoints {
    Vec3 headlamps[2];
    Vec3 taillamps[2];
    std::vector<Vec3> exhausts;
    /// The driver's eyes, and a point ahead of the car for the cockpit camera to look at.
    Vec3 driverEyes;
    Vec3 lookAt;
};
CarPoints CarPointsOf(const CarDesign& design);

}  // namespace polvera::art
