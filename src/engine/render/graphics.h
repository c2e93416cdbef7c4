#pragma once

#include <span>

#include "engine/core/per_run.h"
#include "engine/render/flat_layer.h"

namespace polvera {

class Renderer;

struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// Draws a frame: every running camera, then the interface.
class Graphics : public Service<Graphics> {
public:
    /// Needs a Gpu.
    void Draw(std::span<const FlatLayer> interface);
    /// What Draw left on the screen.
    static Bitmap ReadScreen();

    const DrawStats& LastFrame() const { return stats; }

private:
    friend class Renderer;

    void DrawFlat(const FlatLayer& layer, const Mat4& toClip);

    std::vector<Renderer*> renderers;  // the running ones
    GpuHandle flatProgram;
    DrawStats stats;
};

}  // namespace polvera
