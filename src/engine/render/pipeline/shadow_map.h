#pragma once

#include <optional>
#include <span>

#include "engine/render/pipeline/device.h"
#include "engine/render/pipeline/draw_list.h"

namespace polvera {

/// Where the shadows of one picture fall.
struct Shadows {
    /// From the world to the map's coordinates and depth, each 0..1.
    Mat4 toMap;
    /// In metres.
    float texelSize;
    /// Nothing outside it is shaded.
    Bounds reach;
    /// The part of the picture that shows `reach`, in pixels.
    Rect pixels;
};

/// The sun's view of the few casters near the camera, fitted closely round them.
class ShadowMap {
public:
    static constexpr int kSize = 1024;

    explicit ShadowMap(DrawDevice& device);

    /// Leaves the map bound to its texture unit. Nothing when no shadow is in the picture.
    std::optional<Shadows> Draw(const View& view, std::span<const DrawItem> casters);

private:
    DrawDevice& device;
    GpuHandle texture, framebuffer;
};

}  // namespace polvera
