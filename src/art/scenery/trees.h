#pragma once

#include "engine/core/color.h"
#include "engine/render/mesh.h"

namespace polvera::art {

/// A low-poly fir: a trunk under four tiers of boughs, each tier smaller and a little turned, lighter towards the top.
struct ConiferShape {
    float trunkRadius = 0.22f, trunkHeight = 2.4f;  ///< m
    Color bark = Color::Hex(0x4A3628);
    Color needles = Color::Hex(0x2F5A33);
    /// m: the lowest tier's radius and height, and how much each tier above loses of them.
    float tierRadius = 2.6f, tierRadiusLoss = 0.5f;
    float tierHeight = 3.4f, tierHeightLoss = 0.3f;
    /// m: where the lowest tier starts, and the rise from one tier to the next.
    float firstTier = 2.2f, tierRise = 1.5f;
    /// Shade at the foot of a tier, and how much lighter each metre up it is.
    float shadeAtFoot = 0.75f, shadePerMetre = 0.12f;
};

Mesh Conifer(const ConiferShape& shape = {});

}  // namespace polvera::art
