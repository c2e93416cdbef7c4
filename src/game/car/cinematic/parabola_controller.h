#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace polvera {

/// Flies its object along a path of points, in parabolic arcs each through three of them in turn (the first to the
/// third, the third to the fifth, and so on), at a steady speed. It switches itself off at the end.
class ParabolaController : public Component {
public:
    /// Starts on the first child of `root`; its children are the path. `speed` is in m/s, and 1 when not above 0.
    void StartFollow(const Transform& root, float speed);

    /// The point at `t`, 0 to 1, on the arc through `a` (0), `b` (0.5) and `c` (1).
    static Vec3 PointOnArc(Vec3 a, Vec3 b, Vec3 c, float t);

private:
    struct Arc {
        Vec3 a, b, c;
        /// m from the arc's start at evenly spaced values of t.
        std::vector<float> lengths;
    };

    void OnFrame() override;
    Vec3 PointAt(const Arc& arc, float metres) const;

    std::vector<Arc> arcs;
    float metresPerSecond = 1;
    std::size_t arcIndex = 0;
    float travelled = 0;  // m along the current arc
};

}  // namespace polvera
