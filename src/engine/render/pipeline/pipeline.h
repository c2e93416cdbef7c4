#pragma once

// Everything in this folder is for the renderer's own sources only.

#include <functional>

#include "engine/render/pipeline/finisher.h"
#include "engine/render/pipeline/sky_painter.h"
#include "engine/render/pipeline/surface_painter.h"

namespace polvera {

/// Takes a camera's picture, in one forward pass: the shadow map, solid things, the sky, see-through things, the
/// world's canvases, and the finish. Each shader tone-maps its own colour, so nothing is deeper than 8 bits.
/// It lives as long as one Gpu.
class Pipeline {
public:
    /// `camera` may be null.
    void DrawScreen(const Camera* camera, std::span<const FlatLayer> interface);
    void DrawTarget(const Camera& camera, std::span<const FlatLayer> interface);
    void DrawFace(const Camera& camera, CubeTarget& cube, CubeFace face);

    DrawStats TakeStats() { return std::exchange(device.stats, {}); }

private:
    void DrawScreenCamera(const Camera& camera, std::span<const FlatLayer> interface);
    /// Leaves the picture with the finisher.
    void DrawSheet(const View& view, int antiAliasing, std::span<const FlatLayer> interface);
    /// Everything that needs a framebuffer of its own.
    void Prepare(const View& view);
    void DrawScene(const View& view, std::span<const FlatLayer> interface);
    /// Those of the solids for which `isFirst` gives `first`.
    void DrawSolids(const std::function<bool(const DrawItem&)>& isFirst, bool first);
    void DrawDebugLines(const View& view);
    void DrawFlat(const FlatLayer& layer, const Mat4& toClip);

    DrawDevice device;
    ShadowMap shadowMap{device};
    SkyPainter sky{device};
    SurfacePainter surfaces{device};
    Finisher finisher{device};

    // From Prepare, for DrawScene.
    DrawList list;
    Texture* panorama = nullptr;
};

}  // namespace polvera
