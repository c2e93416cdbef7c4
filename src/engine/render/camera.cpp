#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/screen.h"

namespace polvera {

Camera* Camera::Main() {
    SceneObject* holder = FindWithTag("MainCamera");
    return holder ? holder->Find<Camera>() : nullptr;
}

float Camera::Aspect() const {
    return Screen::Size().x / Screen::Size().y;
}

Mat4 Camera::ViewProjection() const {
    const Quat undo = Inverse(transform.Rotation());
    return glm::perspectiveLH_NO(Radians(fieldOfView), Aspect(), nearPlane, farPlane) *
           Compose(undo * -transform.Position(), undo);
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec4 clip = ViewProjection() * Vec4(point, 1);
    const float depth = Sign(clip.w) * std::max(std::abs(clip.w), 1e-6f);
    return {(Vec2(clip) / depth + 1.0f) * 0.5f * Screen::Size(), clip.w};
}

}  // namespace polvera
