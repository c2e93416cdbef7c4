#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace polvera {

/// A round picture that faces the camera, in world space.
struct Billboard {
    Vec3 center;
    float radius = 0.5f;
    float rotation = 0;
    Color color;
    Rect uv{{0, 0}, {1, 1}};
    /// Metres from the centre down to the ground, where the picture ends softly.
    float clearance = 1e6f;
    /// 0..1, and steady from frame to frame: the highest are thinned out first.
    float rank = 0;
};

/// Turns billboards into a mesh for one viewpoint. Each becomes an octagon, which fills three tenths fewer pixels than
/// a square, with normals that bulge like a ball's.
class Billboards {
public:
    /// A billboard is gone within `nearFade` metres of the camera, and whole from twice as far.
    Billboards(const Viewpoint& viewpoint, float nearFade);

    /// Leaves out one that cannot be seen.
    void Add(const Billboard& billboard);
    /// Drops billboards until they fill no more than this many screens, and makes those like them denser to make up.
    void ThinTo(float screens);
    /// Refills the mesh, farthest first. Null when there is nothing to draw.
    const Mesh* Build(Mesh& mesh);

private:
    struct Seen : Billboard {
        float depth = 0;
        float coverage = 0;  // in screens
    };

    void AddFan(const Billboard& billboard, Mesh& mesh) const;

    Viewpoint viewpoint;
    float nearFade;
    Vec3 right, up, forward;
    std::vector<Seen> seen;
};

}  // namespace polvera
