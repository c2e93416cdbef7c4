/*
 * Works out what a viewpoint sees, with or without perspective.
 */
#include "engine/render/viewpoint.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace polvera {

// A field of view of 60 degrees spans about 11.5 metres at a distance of 10. An orthographic size
// of 5 spans 10 at any distance.
float Viewpoint::HeightAt(float distance) const {
    return 2 * orthographicSize.value_or(distance * std::tan(Radians(fieldOfView) / 2));
}

Mat4 Viewpoint::ToClip(float nearPlane, float farPlane) const {
    const Quat undo = Inverse(rotation);
    const Mat4 toView = Compose(undo * -position, undo);
    if (!orthographicSize) return glm::perspectiveLH_NO(Radians(fieldOfView), aspect, nearPlane, farPlane) * toView;
    const Vec2 half = *orthographicSize * Vec2(aspect, 1);
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane) * toView;
}

}  // namespace polvera
