#pragma once

#include <memory>
#include <span>

#include "engine/core/per_run.h"
#include "engine/core/ref.h"
#include "engine/render/flat_layer.h"
#include "engine/render/render_target.h"

namespace polvera {

class Camera;
class Pipeline;

/// Of every pass: shadows, targets, the sky and the interface too.
struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
    /// Left out before drawing, since they faced away.
    int culledTriangles = 0;
};

/// Draws a frame: the cameras with targets, the camera that has the screen, then the interface.
class Graphics : public Service<Graphics> {
public:
    Graphics();
    ~Graphics();

    /// Needs a Gpu.
    void Draw(std::span<const FlatLayer> interface);
    /// In place of Draw. The cameras that would have drawn into targets owe those draws to the next frame that is
    /// drawn.
    void Skip();
    /// What Draw left on the screen.
    static Bitmap ReadScreen();

    /// Includes what cameras were asked to render since the frame before.
    const DrawStats& LastFrame() const { return lastFrame; }

private:
    friend class Camera;

    /// A draw into the face of a cube or, without one, into the camera's target.
    struct Job {
        Ref<Camera> camera;
        std::shared_ptr<CubeTarget> cube;
        CubeFace face{};
        bool operator==(const Job&) const = default;
    };

    void Request(const Job& job);
    void Owe(const Job& job);
    void OweRunningCameras();
    void Run(const Job& job, std::span<const FlatLayer> interface);
    Pipeline& GetPipeline();

    std::vector<Job> owed;
    std::unique_ptr<Pipeline> pipeline;
    Lifetime pipelineDevice;
    DrawStats lastFrame;
};

}  // namespace polvera
