/*
 * Draws a camera's picture to the screen, a target or a cube face. Each route runs Prepare, which
 * gathers the items and readies sky, shadows and reflections, then DrawScene, which draws solids,
 * sky, see-through things, debug lines and placed interface layers. Unless the screen can be drawn
 * directly, the picture goes to a sheet of the finisher, which delivers it afterwards. The item
 * list and the device are shared by all routes, so one picture must be finished before the next is
 * prepared.
 */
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
    // glClear obeys the depth mask, which an earlier draw may have left off.
    glDepthMask(GL_TRUE);
    // Colours are premultiplied throughout: red at half opacity clears to (0.5, 0, 0, 0.5).
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

const ColorGrading* GradingOf(const Camera& camera) {
    const auto* grading = camera.object.Find<ColorGrading>();
    // A component without tables counts as none, which leaves the direct way to the screen open.
    return grading && grading->IsEnabled() && (grading->table || grading->blendTable) ? grading : nullptr;
}

/// The cells of the picture that see-through things may cover, in a coarse grid over clip space's x and y.
class Coverage {
public:
    /// A mesh with more triangles counts as its box.
    static constexpr std::size_t kMostTriangles = 4096;

    explicit Coverage(const Mat4& toClip) : toClip(toClip) {}

    // Marks the cells under each triangle's bounding rectangle. That may be too many, which only
    // draws some solids earlier than needed; too few would let a solid behind smoke be painted
    // over it.
    void Add(const DrawItem& item) {
        const std::vector<std::uint32_t>& indices = item.mesh->parts[item.part];
        const std::vector<Vertex>& vertices = item.mesh->vertices;
        if (indices.size() / 3 > kMostTriangles) return Mark(RectOf(item.bounds));
        const Mat4 toItemClip = toClip * *item.toWorld;
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            Rect rect = kEmpty;
            for (std::size_t corner = i; corner < i + 3; ++corner) {
                Include(rect, toItemClip * Vec4(vertices[indices[corner]].position, 1));
            }
            Mark(rect);
        }
    }

    bool Touches(const Bounds& box) const {
        const auto [low, high] = CellsOf(RectOf(box));
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                if (cells[std::size_t(y * kColumns + x)]) return true;
            }
        }
        return false;
    }

private:
    static constexpr int kColumns = 32, kRows = 18;
    // Inside out, so that the first point included sets both corners.
    static constexpr Rect kEmpty{Vec2(2), Vec2(-2)};
    static constexpr Rect kAll{Vec2(-1), Vec2(1)};

    /// Grows the rectangle round the point, or to all of the picture for a point behind the eye.
    static void Include(Rect& rect, Vec4 clip) {
        // Dividing by a w near or below zero would throw the point far off or mirror it, so the
        // whole picture is assumed.
        if (clip.w <= 1e-3f) {
            rect = kAll;
        } else if (rect != kAll) {
            rect = {glm::min(rect.min, Vec2(clip) / clip.w), glm::max(rect.max, Vec2(clip) / clip.w)};
        }
    }

    Rect RectOf(const Bounds& box) const {
        Rect rect = kEmpty;
        // The three bits of i choose the low or high side for x, y and z: 5 is high x, low y, high
        // z.
        for (int i = 0; i < 8; ++i)
            Include(rect, toClip * Vec4(box.min + box.Size() * Vec3(i & 1, i >> 1 & 1, i >> 2), 1));
        return rect;
    }

    /// The first and last cells, or an empty span for a rectangle outside the picture.
    static std::pair<glm::ivec2, glm::ivec2> CellsOf(const Rect& rect) {
        const Vec2 grid(kColumns, kRows);
        const Rect seen = rect.Intersection(kAll);
        if (seen.min.x > seen.max.x || seen.min.y > seen.max.y) return {{0, 0}, {-1, -1}};
        // Maps -1..1 to cells: x = 0 falls in column 16. The far edge, x = 1, gives 32 and is
        // pulled back to column 31.
        const glm::ivec2 low = glm::floor((seen.min + 1.0f) * 0.5f * grid);
        const glm::ivec2 high = glm::floor((seen.max + 1.0f) * 0.5f * grid);
        return {glm::min(low, glm::ivec2(kColumns - 1, kRows - 1)),
                glm::min(high, glm::ivec2(kColumns - 1, kRows - 1))};
    }

    void Mark(const Rect& rect) {
        const auto [low, high] = CellsOf(rect);
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) cells[std::size_t(y * kColumns + x)] = true;
        }
    }

    const Mat4 toClip;
    std::array<bool, std::size_t(kColumns* kRows)> cells{};
};

}  // namespace

void Pipeline::DrawScreen(const Camera* camera, std::span<const FlatLayer> interface) {
    // A camera that shows no layers only lends its background colour, which saves the whole scene
    // pass.
    if (camera && camera->cullingMask.bits != 0) {
        DrawScreenCamera(*camera, interface);
    } else {
        BindScreen();
        Clear(camera ? camera->background.value_or(kBlack) : kBlack);
    }
    for (const FlatLayer& layer : interface) {
        // Layers without a placement are laid over the finished picture in pixels, in the order
        // given.
        if (!layer.placement) DrawFlat(layer, glm::ortho(0.0f, Screen::Size().x, 0.0f, Screen::Size().y));
    }
}

void Pipeline::DrawScreenCamera(const Camera& camera, std::span<const FlatLayer> interface) {
    const Quality quality = camera.followsQuality ? Quality::Current() : Quality{.antiAliasing = 0};
    // A scale of 0.5 turns 1920 by 1080 into 960 by 540. The scale cannot exceed 1, and a side is
    // at least one pixel.
    const Vec2 size = glm::max(glm::round(Screen::Size() * Clamp01(quality.renderScale)), 1.0f);
    const View view(camera, camera.GetViewpoint(), size);
    const ColorGrading* grading = GradingOf(camera);
    // With nothing to scale, smooth or grade, the sheet and its extra pass are skipped. An
    // antiAliasing of 1 counts as none, as it does in the finisher.
    if (size == Screen::Size() && quality.antiAliasing < 2 && !grading) {
        // Comes before the screen is bound, since rendering the shadow map needs a framebuffer of
        // its own.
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
    // Bound only now, because drawing the sheet binds other framebuffers and Deliver fills
    // whatever is bound.
    camera.target->BindForDrawing();
    finisher.Deliver(GradingOf(camera));
}

void Pipeline::DrawFace(const Camera& camera, CubeTarget& cube, CubeFace face) {
    // Six square views of 90 degrees meet at their edges and take in every direction.
    const Viewpoint viewpoint{camera.transform.Position(), RotationOf(face), 90};
    DrawSheet({camera, viewpoint, glm::ivec2(cube.size)}, cube.antiAliasing, {});
    cube.BindForDrawing(face);
    finisher.Deliver(nullptr, true);
}

void Pipeline::DrawSheet(const View& view, int antiAliasing, std::span<const FlatLayer> interface) {
    // Stays ahead of BeginSheet, so that the passes it runs cannot unbind the sheet.
    Prepare(view);
    finisher.BeginSheet(view.size, antiAliasing);
    DrawScene(view, interface);
    finisher.EndSheet();
}

void Pipeline::Prepare(const View& view) {
    // First, because the tests for reflection and the shadow map below read these lists.
    list.Gather(view);
    panorama = view.camera.background ? nullptr : &sky.Panorama(view);
    const bool anyReflects = std::ranges::any_of(list.solid, SurfacePainter::Reflects) ||
                             std::ranges::any_of(list.seeThrough, SurfacePainter::Reflects);
    // Asked for only when some visible item reflects; otherwise the painter gets null.
    CubeTarget* surroundings = anyReflects ? &sky.Surroundings(view) : nullptr;
    surfaces.Begin(view, shadowMap.Draw(view, list.shadowCasters), surroundings);
}

void Pipeline::DrawScene(const View& view, std::span<const FlatLayer> interface) {
    Clear(view.camera.background.value_or(kBlack));
    // A software renderer fills see-through things, smoke above all, long after it has set them up, and the frame
    // waits for that at its end. So the solids that nothing see-through covers come after them, and are set up
    // while those are filled. Sky drawn early is only drawn over.
    const bool isSplit = Gpu::Get().isSoftware && !list.seeThrough.empty();
    Coverage covered(view.toClip);
    if (isSplit) {
        for (const DrawItem& item : list.seeThrough) covered.Add(item);
    }
    // Without a split everything counts as first, and the second pass over the solids is left out.
    const auto isFirst = [&](const DrawItem& item) { return !isSplit || covered.Touches(item.bounds); };
    DrawSolids(isFirst, true);
    if (panorama) sky.Draw(view, *panorama);
    for (const DrawItem& item : list.seeThrough) surfaces.DrawSeeThrough(item);
    if (isSplit) {
        // Hands over the see-through draws now, so that they are being filled while the remaining
        // solids are set up.
        glFlush();
        DrawSolids(isFirst, false);
    }
    DrawDebugLines(view);

    for (const FlatLayer& layer : interface) {
        if (layer.placement &&
            view.Shows(layer.placement->layer, layer.mesh.GetBounds().Transformed(layer.placement->toWorld))) {
            DrawFlat(layer, view.toClip * layer.placement->toWorld);
        }
    }
}

// Draws the solids for which isFirst equals `first`, in list order. Calls with true and then false
// therefore draw each solid once between them.
void Pipeline::DrawSolids(const std::function<bool(const DrawItem&)>& isFirst, bool first) {
    // A software renderer sets triangles up on this thread and fills them on others, which idle until it is flushed.
    constexpr int kTrianglesPerFlush = 12'000;
    int flushedAt = device.stats.triangles;
    for (const DrawItem& item : list.solid) {
        if (isFirst(item) != first) continue;
        surfaces.DrawSolid(item);
        // Counts from the last flush: items of 5,000 and 8,000 triangles make 13,000, so the flush
        // follows the second and the count starts again.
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
    // Made on first use and kept, as are the lines' matrix, since the item holds bare pointers to
    // both.
    static const auto material = [] {
        auto made = std::make_shared<Material>("Debug Lines", Shader::Blended, kWhite);
        made->Set("_Fog", 0.0f);
        made->Set("_Overlay", 1.0f);
        return made;
    }();
    surfaces.DrawSeeThrough({.mesh = lines, .part = 0, .material = material.get(), .toWorld = &kInWorld});
}

// Draws a layer's parts, each with the texture of the same index, so the mesh needs at least as
// many parts as there are textures. Depth is ignored, so even a layer placed in the world shows
// over what stands in front of it.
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
