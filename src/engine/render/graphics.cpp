/*
 * Turns camera draws into jobs that are run at once or, without a device, owed to a later frame.
 * Draw settles the owed jobs, then draws the screen with the top camera and the interface, and
 * takes the pipeline's counts last.
 */
#include "engine/render/graphics.h"

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/pipeline/pipeline.h"

namespace polvera {
namespace {

const Camera* ScreenCamera() {
    // Pairs compare left to right: a camera with a non-empty mask beats one with an empty mask,
    // whatever their order. On a tie the later one in Running wins, through the >= below.
    const auto rank = [](const Camera& camera) { return std::pair(camera.cullingMask.bits != 0, camera.order); };
    const Camera* top = nullptr;
    for (const Camera* camera : Camera::Running()) {
        if (!camera->target && (!top || rank(*camera) >= rank(*top))) top = camera;
    }
    return top;
}

}  // namespace

Graphics::Graphics() = default;
Graphics::~Graphics() = default;

void Graphics::Draw(std::span<const FlatLayer> interface) {
    OweRunningCameras();
    std::vector<Job> jobs = std::exchange(owed, {});
    // Cubes come first, because the other pictures mirror them.
    std::ranges::stable_sort(jobs, {}, [](const Job& job) { return std::pair(!job.cube, job.camera->order); });
    for (const Job& job : jobs) Run(job, interface);

    GetPipeline().DrawScreen(ScreenCamera(), interface);
    lastFrame = pipeline->TakeStats();
}

void Graphics::Skip() {
    OweRunningCameras();
}

Bitmap Graphics::ReadScreen() {
    Bitmap screen(Screen::Width(), Screen::Height());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, screen.width, screen.height, GL_RGBA, GL_UNSIGNED_BYTE, screen.pixels.data());
    for (Pixel& pixel : screen.pixels) pixel.a = 255;
    // OpenGL hands over the bottom row first.
    return screen.FlippedVertically();
}

void Graphics::Request(const Job& job) {
    if (!Gpu::Exists()) return Owe(job);
    // The draw happens now, so the same job must not run again with the next frame.
    std::erase(owed, job);
    Run(job, {});
}

void Graphics::Owe(const Job& job) {
    if (std::ranges::find(owed, job) == owed.end()) owed.push_back(job);
}

void Graphics::OweRunningCameras() {
    // Run dereferences the camera, so jobs whose camera is gone must leave first.
    std::erase_if(owed, [](const Job& job) { return !job.camera; });
    for (Camera* camera : Camera::Running()) {
        if (camera->target) Owe({.camera = camera});
    }
}

void Graphics::Run(const Job& job, std::span<const FlatLayer> interface) {
    if (job.cube) {
        GetPipeline().DrawFace(*job.camera, *job.cube, job.face);
    } else if (job.camera->target) {
        GetPipeline().DrawTarget(*job.camera, interface);
    }
}

Pipeline& Graphics::GetPipeline() {
    // The pipeline belongs to the device that it was made on, so a new device needs a new one.
    if (!pipelineDevice.IsAlive()) {
        pipeline = std::make_unique<Pipeline>();
        pipelineDevice = Gpu::Get().GetLifetime();
    }
    return *pipeline;
}

}  // namespace polvera
