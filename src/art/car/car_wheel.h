#pragma once

#include "art/car/car_design.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

// A wheel in its own space: the axle along x, the rim's face towards +x, the hub on the origin. The wheels on the left
// are the same turned half round.
namespace polvera::art {

enum WheelPart : std::size_t { kTyreRubber, kRimMetal, kDiscMetal, kWheelPartCount };

/// Tyre, rim, disc and hub. Level 0 has open spokes; level 1 is a dish for the distance.
Mesh CarWheel(const WheelDesign& design, int level);
/// Named "tyre", "rim", "disc".
std::vector<MaterialPtr> CarWheelMaterials();

/// Over the disc's rear edge, inboard of the rim, on a right wheel (+x) or a left one (-x).
Mesh BrakeCaliper(const WheelDesign& design, float side);
MaterialPtr CaliperMaterial(Color color);

}  // namespace polvera::art
