#pragma once

#include <array>
#include <vector>

#include "art/mesh/mesh_builder.h"
#include "art/track/layout.h"
#include "engine/render/mesh.h"

// Lines that follow a circuit's walls, and the faces that scenery builds along them.
namespace polvera::art {

/// A point on the wall line of one side, `beyond` metres outside the wall's face.
struct WallPoint {
    Vec3 foot;
    Vec3 outward;
    /// Metres along this line from the finish.
    float along = 0;
    float curvature = 0;
    float distance = 0;  // along the centre line
};

/// Side is -1 for the left and 1 for the right. Closed: the last point is the first again.
std::vector<WallPoint> WallLine(const TrackLayout& layout, float side, float beyond);

/// Appends a quad to the mesh's first part, its normal from its corners.
void AddFace(Mesh& mesh, std::array<Vertex, 4> corners);
/// A flat quad turned to face `normal`.
void AddFacing(Mesh& mesh, std::array<Vec3, 4> corners, Vec3 normal, Color shade);
/// A band standing between two wall points, from `heights.x` to `heights.y` metres up. It faces the road, or away
/// from it.
void AddBand(Mesh& mesh, const WallPoint& near, const WallPoint& far, float side, Vec2 heights, Rect uv, bool facesRoad,
             Color shade = kWhite);
/// A level band between two lines, facing up or down.
void AddTread(Mesh& mesh, const WallPoint& nearInner, const WallPoint& farInner, const WallPoint& nearOuter,
              const WallPoint& farOuter, float side, float height, bool facesUp, Color shade);

/// A soft round pool of lamplight `radius` metres across each way, laid on the road round the point under a lamp's
/// head: it follows the surface, banking included, and keeps inside the walls.
void AddLightPool(const TrackLayout& layout, Vec3 under, float radius, MeshBuilder& pools);

}  // namespace polvera::art
