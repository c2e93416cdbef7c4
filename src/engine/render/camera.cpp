/*
 * Passes draw requests to Graphics and works out where world points land on the picture.
 * GetViewpoint gathers the settings, ViewProjection builds its matrix from them, and WorldToScreen
 * projects with that.
 */
#include "engine/render/camera.h"

#include "engine/core/screen.h"
#include "engine/render/graphics.h"

namespace polvera {

Camera* Camera::Main() {
    SceneObject* holder = FindWithTag("MainCamera");
    return holder ? holder->Find<Camera>() : nullptr;
}

void Camera::Render() {
    Graphics::Get().Request({.camera = this});
}

void Camera::RenderFace(std::shared_ptr<CubeTarget> cube, CubeFace face) {
    if (cube) Graphics::Get().Request({this, std::move(cube), face});
}

float Camera::Aspect() const {
    const Vec2 size = target ? target->Size() : Screen::Size();
    return size.x / size.y;
}

Viewpoint Camera::GetViewpoint() const {
    return {transform.Position(), transform.Rotation(), fieldOfView, Aspect(), orthographicSize};
}

Mat4 Camera::ViewProjection() const {
    return GetViewpoint().ToClip(nearPlane, farPlane);
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec4 clip = ViewProjection() * Vec4(point, 1);
    // Keeps the divisor at least 1e-6 in size for points level with the camera, and keeps its sign
    // for those behind.
    const float depth = Sign(clip.w) * std::max(std::abs(clip.w), 1e-6f);
    return {(Vec2(clip) / depth + 1.0f) * 0.5f * Screen::Size(),
            Dot(point - transform.Position(), transform.Forward())};
}

}  // namespace polvera
