#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace polvera {

struct Vertex;

/// A run of a part's triangles that lie close together and face about the same way, so that a draw can leave the
/// whole run out when the eye is behind every one of them.
struct FacingCluster {
    /// In indices, from the start of the part.
    std::uint32_t first = 0;
    std::uint32_t count = 0;
    /// A sphere round the triangles.
    Vec3 center;
    float radius = 0;
    /// Every triangle's normal is within the angle of this cosine from the axis. At 0 or below nothing is left out.
    Vec3 axis;
    float cosine = -1;

    /// Whether the eye, in the mesh's space, sees only the backs of the triangles.
    bool FacesAwayFrom(Vec3 eye) const;
};

/// Reorders the triangles of one part into clusters, and describes them.
std::vector<FacingCluster> SortIntoFacingClusters(std::span<const Vertex> vertices,
                                                  std::vector<std::uint32_t>& indices);

}  // namespace polvera
