#pragma once

#include "engine/render/texture.h"

namespace polvera {

enum class CubeFace { Right, Left, Up, Down, Forward, Backward };
inline constexpr int kCubeFaceCount = 6;

/// A texture that a camera draws into. Its colours are ready for the screen, and premultiplied by their alpha.
/// It is clear until it has been drawn.
class RenderTarget : public Texture {
public:
    /// `antiAliasing` is as in Quality.
    RenderTarget(int width, int height, int antiAliasing = 0)
        : width(std::max(width, 1)), height(std::max(height, 1)), antiAliasing(antiAliasing) {}

    const int width;
    const int height;
    const int antiAliasing;

    /// Needs a Gpu.
    Bitmap Read();

    Vec2 Size() const override { return {width, height}; }
    void Bind() override;
    /// For the renderer: makes it what is drawn into.
    void BindForDrawing();

private:
    GpuHandle texture, framebuffer;
};

/// How a texture is read between its pixels.
enum class FilterMode { Point, Bilinear };

/// Six pictures of the surroundings of a point, for reflections.
class CubeTarget {
public:
    /// The colour format, 8 bits a channel.
    static constexpr const char* kFormatName = "RGBA8";

    /// Without mip maps a rough surface mirrors as sharply as a smooth one.
    explicit CubeTarget(int size, int antiAliasing = 0, FilterMode filterMode = FilterMode::Bilinear,
                        bool hasMipMaps = true)
        : size(std::max(size, 1)), antiAliasing(antiAliasing), filterMode(filterMode), hasMipMaps(hasMipMaps) {}

    /// An edge, in pixels.
    const int size;
    const int antiAliasing;
    const FilterMode filterMode;
    /// Made again from the faces whenever they have been drawn.
    const bool hasMipMaps;

    /// Whether every face has been drawn.
    bool IsComplete() const { return texture && drawnFaces == (1 << kCubeFaceCount) - 1; }

    // For the renderer.
    void Bind();
    void BindForDrawing(CubeFace face);

private:
    GpuHandle texture, framebuffer;
    int drawnFaces = 0;
    bool hasStaleMipMaps = false;
};

}  // namespace polvera
