#pragma once

#include <functional>

#include "art/mesh/curve.h"
#include "art/mesh/outline.h"
#include "engine/render/mesh.h"

// Skins over cross-sections. Looking from the first section towards the next, a section runs clockwise round the
// inside: left to right over a roof or a road. Texture u runs 0..1 along a section, and v from section to section.
namespace polvera::art {

using Section = std::vector<Vec3>;

struct LoftOptions {
    /// Closed makes a tube of each section's points, not a sheet.
    Ends around = Ends::Open;
    /// Closed joins the last section to the first.
    Ends along = Ends::Open;
    /// Fills in the first and the last section.
    bool hasCaps = false;
    /// Edges that bend by more stay sharp.
    float creaseAngle = 40;
    /// Metres for each repeat of v; 0 stretches it once over the whole length.
    float repeatLength = 0;
    /// The part for the face that starts at this point of this section. Without it, and for caps, it is 0.
    std::function<std::size_t(int section, int point)> partOf;
};

/// Every section must have as many points as the first; throws otherwise. Points may coincide, to close a tip.
Mesh Loft(const std::vector<Section>& sections, const LoftOptions& options = {});

/// A sheet of `columns` by `rows` faces, from a function of 0..1 in both. It faces up when u runs along x and v along
/// z.
Mesh Grid(int columns, int rows, const std::function<Vec3(Vec2 uv)>& pointAt, const LoftOptions& options = {});

/// Carries a profile along a path, its x to the right and its y kept as near to `up` as can be. Corners are mitred.
/// The path must never run along `up`.
Mesh Sweep(const Outline& profile, const std::vector<Vec3>& path, const LoftOptions& options = {}, Vec3 up = kUp);

/// Turns a profile of (radius, height) about y. Clockwise here means from the top down the outside. Texture u runs
/// round the axis, and v up the profile.
Mesh Lathe(const Outline& profile, int segments = 24, float creaseAngle = 40);

/// A solid from an outline of either sense, `depth` long in z and centred on z = 0.
Mesh Extrude(Outline outline, float depth, float creaseAngle = 40);

}  // namespace polvera::art
