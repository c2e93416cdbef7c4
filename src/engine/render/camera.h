#pragma once

#include <array>

#include "engine/core/color.h"
#include "engine/scene/scene_object.h"

namespace polvera {

/// Looks along its object's z. It draws while it is running.
class Camera : public Component {
public:
    /// The camera on the object tagged "MainCamera", or null.
    static Camera* Main();

    /// Vertical, in degrees.
    float fieldOfView = 60;
    float nearPlane = 0.3f;
    float farPlane = 1000;
    LayerMask cullingMask = LayerMask::All();

    float Aspect() const;
    Mat4 ViewProjection() const;
    /// Screen pixels in x and y. z is the distance ahead of the camera, and negative behind it.
    Vec3 WorldToScreen(Vec3 point) const;
};

}  // namespace polvera
