#include "engine/render/pipeline/pipeline.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/screen.h"
#include "engine/render/debug_lines.h"
#include "engine/render/quality.h"

namespace polvera {
namespace {

void BindScreen() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, Screen::Width(), Screen::Height());
}

void Clear(Color color) {
    glDepthMask(GL_TRUE);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

const ColorGrading* GradingOf(const Camera& camera) {
    const auto* grading = camera.object.Find<ColorGrading>();
    return grading && grading->IsEnabled() && (grading->table || grading->blendTable) ? grading : nullptr;
}

}  // namespace

void Pipeline::DrawScreen(const Camera* camera, std::span<const FlatLayer> interface) {
    if (camera && camera->cullingMask.bits != 0) {
        DrawScreenCamera(*camera, interface);
    } else {
        BindScreen();
        Clear(camera ? camera->background.value_or(kBlack) : kBlack);
    }
    for (const FlatLayer& layer : interface) {
        if (!layer.placement) DrawFlat(layer, glm::ortho(0.0f, Screen::Size().x, 0.0f, Screen::Size().y));
    }
}

void Pipeline::DrawScreenCamera(const Camera& camera, std::span<const FlatLayer> interface) {
    const Quality quality = camera.followsQuality ? Quality::Current() : Quality{.antiAliasing = 0};
    const Vec2 size = glm::max(glm::round(Screen::Size() * Clamp01(quality.renderScale)), 1.0f);
    const View view(camera, camera.GetViewpoint(), size);
    const ColorGrading* grading = GradingOf(camera);
    if (size == Screen::Size() && quality.antiAliasing < 2 && !grading) {
        Prepare(view);
        BindScreen();
        DrawScene(view, interface);
    } else {
        DrawSheet(view, quality.antiAliasing, interface);
        BindScreen();
        finisher.Deliver(grading);
    }
}

void Pipeline::DrawTarget(const Camera& camera, std::span<const FlatLayer> interface) {
    DrawSheet({camera, camera.GetViewpoint(), camera.target->Size()}, camera.target->antiAliasing, interface);
    camera.target->BindForDrawing();
    finisher.Deliver(GradingOf(camera));
}

void Pipeline::DrawFace(const Camera& camera, CubeTarget& cube, CubeFace face) {
    const Viewpoint viewpoint{camera.transform.Position(), RotationOf(face), 90};
    DrawSheet({camera, viewpoint, glm::ivec2(cube.size)}, cube.antiAliasing, {});
    cube.BindForDrawing(face);
    finisher.Deliver(nullptr, true);
}

void Pipeline::DrawSheet(const View& view, int antiAliasing, std::span<const FlatLayer> interface) {
    Prepare(view);
    finisher.BeginSheet(view.size, antiAliasing);
    DrawScene(view, interface);
    finisher.EndSheet();
}

void Pipeline::Prepare(const View& view) {
    list.Gather(view);
    panorama = view.camera.background ? nullptr : &sky.Panorama(view);
    const bool anyReflects = std::ranges::any_of(list.solid, SurfacePainter::Reflects) ||
                             std::ranges::any_of(list.seeThrough, SurfacePainter::Reflects);
    CubeTarget* surroundings = anyReflects ? &sky.Surroundings(view) : nullptr;
    surfaces.Begin(view, shadowMap.Draw(view, list.shadowCasters), surroundings);
}

void Pipeline::DrawScene(const View& view, std::span<const FlatLayer> interface) {
    Clear(view.camera.background.value_or(kBlack));
    DrawSolids();
    if (panorama) sky.Draw(view, *panorama);
    for (const DrawItem& item : list.seeThrough) surfaces.DrawSeeThrough(item);
    DrawDebugLines(view);

    for (const FlatLayer& layer : interface) {
        if (layer.placement &&
            view.Shows(layer.placement->layer, layer.mesh.GetBounds().Transformed(layer.placement->toWorld))) {
            DrawFlat(layer, view.toClip * layer.placement->toWorld);
        }
    }
}

void Pipeline::DrawSolids() {
    // A software renderer sets triangles up on this thread and fills them on others, which idle until it is flushed.
    constexpr int kTrianglesPerFlush = 12'000;
    int flushedAt = device.stats.triangles;
    for (const DrawItem& item : list.solid) {
        surfaces.DrawSolid(item);
        if (Gpu::Get().isSoftware && device.stats.triangles - flushedAt >= kTrianglesPerFlush) {
            glFlush();
            flushedAt = device.stats.triangles;
        }
    }
}

void Pipeline::DrawDebugLines(const View& view) {
    const Mesh* lines = DebugLines::MeshFor(view.viewpoint, float(view.size.y));
    if (!lines) return;
    static const Mat4 kInWorld(1);
    static const auto material = [] {
        auto made = std::make_shared<Material>("Debug Lines", Shader::Blended, kWhite);
        made->Set("_Fog", 0.0f);
        made->Set("_Overlay", 1.0f);
        return made;
    }();
    surfaces.DrawSeeThrough({.mesh = lines, .part = 0, .material = material.get(), .toWorld = &kInWorld});
}

void Pipeline::DrawFlat(const FlatLayer& layer, const Mat4& toClip) {
    device.Use({"flat"}).Set("uToClip", toClip);
    DrawDevice::Apply({.blending = Blending::Premultiplied});
    DrawDevice::Select(TextureUnit::Main);
    for (std::size_t part = 0; part < layer.textures.size(); ++part) {
        layer.textures[part]->Bind();
        device.Draw(layer.mesh, part);
    }
}

}  // namespace polvera
