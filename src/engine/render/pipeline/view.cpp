/*
 * Settles what one picture is drawn with and what can be left out of it. A camera's own
 * environment and sun come before the active ones, and the environment has a constant default
 * behind both, while sun and spot may be null.
 */
#include "engine/render/pipeline/view.h"

namespace polvera {
namespace {

const EnvironmentDef& EnvironmentOf(const Camera& camera) {
    static constexpr EnvironmentDef kDefault;
    if (camera.environment) return *camera.environment;
    if (const Environment* active = Environment::Active()) return *active;
    return kDefault;
}

}  // namespace

Frustum::Frustum(const Mat4& toClip) {
    const Mat4 rows = glm::transpose(toClip);
    // Clip space holds -w <= x <= w, so x gives the planes w + x >= 0 and w - x >= 0, and likewise
    // y and z.
    for (int i = 0; i < 6; ++i) planes[std::size_t(i)] = i % 2 == 0 ? rows[3] + rows[i / 2] : rows[3] - rows[i / 2];
}

bool Frustum::Touches(const Bounds& box) const {
    const Vec4 center(box.Center(), 1);
    const Vec3 extents = box.Extents();
    // Tests the box corner furthest along each plane's normal, so a box is dropped only when
    // wholly behind one plane.
    return std::ranges::all_of(
        planes, [&](Vec4 plane) { return Dot(plane, center) + Dot(glm::abs(Vec3(plane)), extents) >= 0; });
}

View::View(const Camera& camera, const Viewpoint& viewpoint, glm::ivec2 size)
    : camera(camera),
      viewpoint(viewpoint),
      size(size),
      toClip(viewpoint.ToClip(camera.nearPlane, camera.farPlane)),
      environment(EnvironmentOf(camera)),
      sun(camera.sun ? camera.sun.Get() : Light::Active()),
      spot(SpotLight::Active()) {}

bool View::Shows(int layer, const Bounds& bounds) const {
    if (!camera.cullingMask.Contains(layer) || bounds.IsEmpty()) return false;
    const float cullDistance = camera.layerCullDistances[std::size_t(layer)];
    return cullDistance <= 0 || Distance(bounds, viewpoint.position) <= cullDistance;
}

}  // namespace polvera
