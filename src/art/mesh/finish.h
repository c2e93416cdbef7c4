#pragma once

#include <functional>

#include "engine/render/mesh.h"

// What is done to a whole mesh once its faces are there. Each takes a mesh and gives it back, so that they nest.
// Points less than about a tenth of a millimetre apart count as one.
namespace polvera::art {

/// Rounds the shading over every edge that bends by less than the angle, whether or not its faces share vertices.
Mesh Smoothed(Mesh mesh, float creaseAngle = 40);
Mesh Faceted(Mesh mesh);
/// One vertex for each place, which keeps the looks of the first one there: for colliders and for bending a surface.
Mesh Welded(Mesh mesh);
/// The mesh and its mirror image across x = 0. Smooth it afterwards to hide the seam.
Mesh WithMirrorImage(const Mesh& half);
/// Seen from the other side: a room from a box.
Mesh InsideOut(Mesh mesh);

/// Texture coordinates from position: u is Dot(position, uAxis) + offset.x, and likewise v.
Mesh PlanarMapped(Mesh mesh, Vec3 uAxis, Vec3 vAxis, Vec2 offset = {});
/// Projects along whichever axis each vertex faces most, upright on walls. A repeat is `tileSize` metres.
Mesh BoxMapped(Mesh mesh, float tileSize = 1);

/// Multiplies each vertex's colour.
Mesh Tinted(Mesh mesh, const std::function<Color(const Vertex&)>& tint);
/// Bakes shade into the vertex colours: a brightness of 1 leaves a vertex as it is, 0 makes it black.
Mesh Shaded(Mesh mesh, const std::function<float(const Vertex&)>& brightness);

}  // namespace polvera::art
