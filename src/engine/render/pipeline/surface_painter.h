#pragma once

#include "engine/render/pipeline/shadow_map.h"

namespace polvera {

/// Draws meshes with their materials, each in the cheapest variant of its shader that will do.
class SurfacePainter {
public:
    explicit SurfacePainter(DrawDevice& device) : device(device), viewBuffer(gl::NewBuffer()) {}

    static bool Reflects(const DrawItem& item);

    /// `sky` is what is mirrored without a probe, and may be null when no item reflects.
    void Begin(const View& newView, const std::optional<Shadows>& newShadows, CubeTarget* sky);
    void DrawSolid(const DrawItem& item);
    void DrawSeeThrough(const DrawItem& item) { Draw(item, false); }

private:
    void Draw(const DrawItem& item, bool isShadowed);
    Variant VariantFor(const DrawItem& item, bool isShadowed) const;
    void SetReflection(Program& program, const DrawItem& item);
    void SetDecals(Program& program, const DrawItem& item);

    DrawDevice& device;
    GpuHandle viewBuffer;
    BitmapTexture noDecal{Bitmap(1, 1)};

    // Of the picture being drawn.
    const View* view = nullptr;
    std::optional<Shadows> shadows;
    CubeTarget* skyCube = nullptr;
};

}  // namespace polvera
