#pragma once

#include <functional>
#include <memory>

#include "art/track/layout.h"
#include "engine/physics/collision_mesh.h"
#include "engine/render/mesh.h"

// The surfaces of a layout: what is driven on, what is drawn on it, and the walls round it.
namespace polvera::art {

enum class Side { Left = -1, Right = 1 };

/// Metres to the right of the centre line at a sample, for the two edges of a strip.
using Edge = std::function<float(const TrackPoint&)>;

struct StripOptions {
    /// Metres above the road's surface, at the left and the right edge.
    float lift = 0;
    float rightLift = 0;
    /// Metres for each repeat of the texture, across (u) and along (v).
    Vec2 tile{4, 4};
    /// Leaves out the samples where this is false.
    std::function<bool(const TrackPoint&)> where;
};

/// A sheet that follows the road's surface, banking included, between two edges, facing up. Closed round the lap.
Mesh Strip(const TrackLayout& layout, const Edge& left, const Edge& right, const StripOptions& options = {});

/// Kerb to kerb.
Mesh RoadSurface(const TrackLayout& layout);
/// Striped kerbs along both edges where the road bends.
Mesh Kerbs(const TrackLayout& layout);
/// Worn white edge lines and the chequered finish line: to be drawn over the road.
Mesh RoadPaint(const TrackLayout& layout);
/// The dark band of rubber that cars lay down along the driving line.
Mesh Rubber(const TrackLayout& layout);
/// Paved run-off beyond the kerbs on the outside of the bends, a little over the grass.
Mesh RunOff(const TrackLayout& layout);
/// Grass from the road's edge to a little beyond the walls, sloping outside them down to `baseHeight`.
Mesh Verges(const TrackLayout& layout, float baseHeight);
/// Whether a kerb runs along the road here.
bool HasKerb(const TrackPoint& point);

/// The face of the wall on one side, facing the road: one closed mesh, for the physics.
std::shared_ptr<const CollisionMesh> WallCollision(const TrackLayout& layout, Side side);
/// Both verges and the road as the ground that wheels stand on.
std::shared_ptr<const CollisionMesh> SurfaceCollision(const Mesh& surface);

/// The lowest point of the road, less a little: where the land round the circuit lies.
float BaseHeight(const TrackLayout& layout);

}  // namespace polvera::art
