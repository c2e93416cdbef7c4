#pragma once

#include <string_view>

#include "art/car/car_design.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

// Spoilers, made a metre across about the car's spoiler mount: x across, y up from the surface under the mount, z
// forward, so that they reach back (-z) from it. The mount stretches them to its car with SpoilerSpan.
namespace polvera::art {

enum class SpoilerStyle { None, Lip, Ducktail, Wing, GtWing, SwanNeck };

enum SpoilerPart : std::size_t { kSpoilerCarbon, kSpoilerPlates, kSpoilerStands, kSpoilerPartCount };

/// Empty for None.
Mesh CarSpoiler(SpoilerStyle style);
/// Named "carbon", "plates", "stands".
std::vector<MaterialPtr> CarSpoilerMaterials();

/// How wide the car is where its spoiler sits, in metres: the roof's width on a hatch, the boot's on a saloon.
float SpoilerSpan(const CarDesign& design);

}  // namespace polvera::art
