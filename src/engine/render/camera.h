#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/render_target.h"
#include "engine/render/viewpoint.h"

namespace polvera {

/// Looks along its object's z. It draws while it is running: into its target, or else over the whole screen.
class Camera : public Rostered<Camera> {
public:
    /// The camera on the object tagged "MainCamera", or null.
    static Camera* Main();

    /// Vertical, in degrees.
    float fieldOfView = 60;
    /// With it there is no perspective: half the picture's height, in metres.
    std::optional<float> orthographicSize;
    float nearPlane = 0.3f;
    float farPlane = 1000;

    LayerMask cullingMask = LayerMask::All();
    /// By layer: things wholly farther away are not drawn. 0 leaves it to the far plane.
    std::array<float, kLayerCount> layerCullDistances{};
    /// Takes the place of Quality's.
    std::optional<int> maximumLodLevel;

    /// Shown in place of the sky. In a target it may be see-through.
    std::optional<Color> background;
    /// These take the place of the scene's, for a picture with a look of its own. They need not be running.
    Ref<Light> sun;
    Ref<Environment> environment;

    /// Cameras with targets draw first, from low to high. Of the others the highest covers the rest, so only that one
    /// draws; one with an empty culling mask gives way to any other.
    int order = 0;
    std::shared_ptr<RenderTarget> target;
    /// False draws straight to the screen, whatever Quality says: for a camera that only shows another's target.
    bool followsQuality = true;

    /// Draws into the target now, running or not, without the world's canvases. With no Gpu the draw is owed instead:
    /// the next frame that is drawn makes it, of the scene as it is by then.
    void Render();
    /// The same for one face of a cube, along the world's axes from where the camera stands.
    void RenderFace(std::shared_ptr<CubeTarget> cube, CubeFace face);

    float Aspect() const;
    Viewpoint GetViewpoint() const;
    Mat4 ViewProjection() const;
    /// Screen pixels in x and y. z is the distance ahead of the camera, and negative behind it.
    Vec3 WorldToScreen(Vec3 point) const;
};

}  // namespace polvera
