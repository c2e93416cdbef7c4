#pragma once

#include "engine/render/mesh.h"

// The props that the race types lay on the road. Each stands on its origin, facing +z.
namespace polvera::art {

/// Metres.
inline constexpr float kConeHeight = 0.9f;
inline constexpr float kSlalomPoleHeight = 4;
inline constexpr float kFlagPoleHeight = 4.2f;

/// An orange road cone with two white bands, on a black square foot. Vertex colours.
Mesh RoadCone();
/// The slalom gate's banner, hung from the top of its pole on the side a car passes: one material.
Mesh SlalomBanner();
/// A white chevron on both faces of the banner, pointing to the side a car passes.
Mesh BannerArrow();
/// The pole and its weighted foot: one material, which the gate recolours.
Mesh SlalomPole();
/// A chevron lying on the road beside the pole, pointing the way through: vertex colours over a white material.
Mesh PassChevron();
/// A capture flag's mast with its foot. Vertex colours.
Mesh FlagMast();
/// The cloth, upright, flying toward +z from the top of the mast: its face looks along x.
Mesh FlagCloth();
/// A ring lying on the road round the mast, seen from afar.
Mesh FlagRing(float radius);
/// The drift gate: two posts and a beam across `width` metres, the banner's face on material 1.
Mesh DriftGateFrame(float width);
/// An arrow along +z, flat, to float over the car.
Mesh CarArrow();

}  // namespace polvera::art
