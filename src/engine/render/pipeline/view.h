#pragma once

#include <array>

#include "engine/core/bounds.h"
#include "engine/render/camera.h"

namespace polvera {

/// The space that a matrix brings into the picture.
class Frustum {
public:
    explicit Frustum(const Mat4& toClip);

    /// May be true of a box just outside a corner.
    bool Touches(const Bounds& box) const;

private:
    std::array<Vec4, 6> planes;  // facing inwards
};

/// One picture that a camera is taking, and the light in which it takes it.
struct View {
    View(const Camera& camera, const Viewpoint& viewpoint, glm::ivec2 size);

    const Camera& camera;
    Viewpoint viewpoint;
    /// In pixels.
    glm::ivec2 size;
    Mat4 toClip;
    const EnvironmentDef& environment;
    /// Either may be null.
    const Light* sun;
    const SpotLight* spot;

    /// By the culling mask and the cull distances.
    bool Shows(int layer, const Bounds& bounds) const;
    Vec3 ToSun() const { return sun ? -sun->transform.Forward() : kUp; }
};

/// 0 for a point inside the box.
inline float Distance(const Bounds& box, Vec3 point) {
    return Distance(glm::clamp(point, box.min, box.max), point);
}

}  // namespace polvera
