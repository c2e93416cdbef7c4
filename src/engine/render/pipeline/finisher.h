#pragma once

#include <list>

#include "engine/render/color_grading.h"
#include "engine/render/pipeline/device.h"

namespace polvera {

/// Gives a camera a sheet to draw on, and then brings the picture to its destination in one pass that scales it,
/// grades it and, where multisampling would cost too much, smooths its edges.
class Finisher {
public:
    explicit Finisher(DrawDevice& device) : device(device) {}

    /// Binds a sheet with a depth buffer.
    void BeginSheet(glm::ivec2 size, int antiAliasing);
    /// While the sheet is still bound.
    void EndSheet();
    /// Fills the viewport of whatever is bound now. `grading` may be null.
    void Deliver(const ColorGrading* grading, bool upsideDown = false);

private:
    struct Sheet {
        Sheet(glm::ivec2 size, int samples);

        glm::ivec2 size;
        /// 0 draws straight into `picture`.
        int samples;
        RenderTarget picture;
        GpuHandle depth, sampledColor, sampledFramebuffer;
    };
    struct Grade {
        std::shared_ptr<const ColorTable> table, blendTable;
        float blendAmount = 0;
        bool operator==(const Grade&) const = default;
    };

    void BindTable(const Grade& grade);

    DrawDevice& device;
    std::list<Sheet> sheets;  // the one in use first
    bool smoothsEdges = false;
    Grade uploadedGrade;
    GpuHandle table;
};

}  // namespace polvera
