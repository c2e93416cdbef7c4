#pragma once

#include "art/car/car_design.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

// A wheel in its own space: the axle along x, the rim's face towards +x, the hub on the origin. The wheels on the left
// are the same turned half round. Every wheel is made at one size, kRimReference, so that any rim fits any car: the
// car scales it to its own with WheelScale.
namespace polvera::art {

enum WheelPart : std::size_t { kTyreRubber, kRimMetal, kDiscMetal, kWheelPartCount };

/// The tyre and rim that every wheel is made at.
inline constexpr WheelDesign kRimReference{.radius = 0.33f, .width = 0.22f, .rimRadius = 0.2f};

/// How a rim looks. From the data as {"spokes": 5, "twist": 0.2, ...}; every member may be left out.
struct RimStyle {
    int spokes = 8;
    /// How far each spoke's outer end leans round, in metres at the lip.
    float twist = 0;
    /// Spokes in pairs this far apart at the lip (split spokes), or 0.
    float split = 0;
    /// Each spoke forks half way out into two, this far apart at the lip, or 0.
    float fork = 0;
    /// A second set leaning the other way, laced through the first: a mesh.
    bool laced = false;
    /// Across the face, and deep along the axle, at the hub; they taper towards the lip.
    float spokeWidth = 0.034f;
    float spokeDepth = 0.026f;
    /// How far the spokes' outer ends stand back from the lip: a deep dish shows a wide polished step.
    float dish = 0.0f;
    /// A closed, slightly domed face with this many round vents in place of spokes.
    int vents = 0;
    Color finish = Color::Hex(0xC9CCD2);
    /// The lip's own colour; by default the finish.
    std::optional<Color> lip;
    float metallic = 1;
    float smoothness = 0.85f;

    static RimStyle FromData(const DataNode& data);
    /// What the car's own design asks for.
    static RimStyle FromDesign(const WheelDesign& design);
};

/// Tyre, rim, disc and hub, at kRimReference. Level 0 has open spokes; level 1 is flat for the distance.
Mesh CarWheel(const RimStyle& style, int level);
/// Named "tyre", "rim", "disc"; the rim takes the style's metal.
std::vector<MaterialPtr> CarWheelMaterials(const RimStyle& style = {});
/// Turns kRimReference into the car's tyre: for the wheel's meshes, in the wheel's space.
Vec3 WheelScale(const WheelDesign& design);

/// Over the disc's rear edge, inboard of the rim, on a right wheel (+x) or a left one (-x).
Mesh BrakeCaliper(const WheelDesign& design, float side);
MaterialPtr CaliperMaterial(Color color);

}  // namespace polvera::art
