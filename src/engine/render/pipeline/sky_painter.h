#pragma once

#include <list>

#include "engine/render/pipeline/device.h"
#include "engine/render/pipeline/view.h"

namespace polvera {

/// Paints a sky once, into a panorama to look at and a small cube to mirror, and then only shows it.
class SkyPainter {
public:
    explicit SkyPainter(DrawDevice& device);

    // These two may paint, so they come before the picture's framebuffer is bound.
    Texture& Panorama(const View& view);
    CubeTarget& Surroundings(const View& view);

    /// Fills whatever nothing has been drawn over.
    void Draw(const View& view, Texture& panorama);

private:
    struct Recipe {
        Sky sky;
        /// Clear without fog.
        Color haze;
        /// Zero without a sun.
        Vec3 toSun;
        bool operator==(const Recipe&) const = default;
    };
    struct Painting {
        Recipe recipe;
        std::optional<RenderTarget> panorama;
        std::optional<CubeTarget> cube;
    };

    Painting& PaintingFor(const View& view);
    Program& Prepare(const Variant& variant, const Recipe& recipe);

    DrawDevice& device;
    Mesh dome;
    std::list<Painting> paintings;  // the last used first
};

/// The way to look at a face of a cube. The device keeps the picture upside down.
Quat RotationOf(CubeFace face);

}  // namespace polvera
