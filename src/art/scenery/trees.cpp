/*
 * Builds a conifer as one mesh: a five-sided trunk and four seven-sided cones that narrow, shorten
 * and turn as they climb.
 */
#include "art/scenery/trees.h"

#include "art/mesh/finish.h"
#include "art/mesh/mesh_builder.h"
#include "art/mesh/shapes.h"

namespace polvera::art {

Mesh Conifer(const ConiferShape& shape) {
    MeshBuilder tree;
    tree.color = shape.bark;
    tree.Add(Cylinder(shape.trunkRadius, shape.trunkHeight, 5), {0, shape.trunkHeight / 2, 0});
    tree.color = shape.needles;
    for (const float tier : {0.0f, 1.0f, 2.0f, 3.0f}) {
        // The last tier loses three steps, so tierRadius and tierHeight must each exceed three
        // times their loss.
        const Mesh boughs =
            Cone(shape.tierRadius - shape.tierRadiusLoss * tier, 0, shape.tierHeight - shape.tierHeightLoss * tier, 7);
        // Reads y before Add raises the tier, so shading restarts on each cone.
        const auto shade = [&shape](const Vertex& vertex) {
            return shape.shadeAtFoot + shape.shadePerMetre * vertex.position.y;
        };
        tree.Add(Shaded(Faceted(boughs), shade), {0, shape.firstTier + shape.tierRise * tier, 0},
                 Euler(0, 25 * tier, 0));
    }
    return tree.Take();
}

}  // namespace polvera::art
