#pragma once

#include <memory>

#include "art/mesh/mesh_builder.h"
#include "engine/render/texture.h"

// The buildings, aircraft and textures of the airport world. Each piece stands on y = 0, its front to +z.
namespace polvera::art::airfield {

/// A corner of a texture, for faces of one colour.
inline constexpr Rect kFlat{{0, 0}, {0.001f, 0.001f}};

/// Corrugated sheet, its ribs across u, 16 to a repeat.
std::shared_ptr<Texture> CorrugatedTexture();
/// Diamond mesh of wire, clear between the wires; a repeat is square.
std::shared_ptr<Texture> ChainLinkTexture();
/// The ten digits side by side, white on clear, for the runways' numbers.
std::shared_ptr<Texture> DigitTexture();

/// Adds a quad seen from both faces, the back one darker by `inside`: sheets seen from outside and in.
void TwoSided(MeshBuilder& builder, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color inside, Rect uv = {{0, 0}, {1, 1}});

struct ArchShape {
    float span = 40, depth = 34, rise = 15;
    /// The doorway's width and height; a door panel stands slid aside at each end of it.
    float door = 30, doorHeight = 11;
};

/// An arched hangar of corrugated sheet, its doors open, its back on z = -depth.
Mesh ArchedHangar(const ArchShape& shape);
/// A jet on its wheels, its nose to +z: fuselage, wings, tail in the livery, engines and gear.
Mesh Aircraft(Color livery);
/// A control tower: a shaft, the glass cab on it, its roof and mast, and a block at its foot.
Mesh ControlTower();
/// The terminal: a long glass hall under a deck roof, a car park block at one end and an office tower at the other,
/// and bridges out to the stands in front.
Mesh Terminal();

}  // namespace polvera::art::airfield
