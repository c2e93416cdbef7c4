/*
 * Collects coloured lines and turns them into flat strips that face a viewpoint. Add, MeshFor and
 * Clear share one list and one mesh; MeshFor refills that mesh in place, so a later call for
 * another viewpoint replaces what an earlier pointer shows.
 */
#include "engine/render/debug_lines.h"

#include <vector>

#include "engine/core/per_run.h"

namespace polvera {
namespace {

struct Drawn {
    std::vector<DebugLines::Line> lines;
    Mesh mesh;
};
PerRun<Drawn> drawn;

}  // namespace

void DebugLines::Add(Vec3 from, Vec3 to, Color color) {
    drawn->lines.push_back({from, to, color});
}

std::span<const DebugLines::Line> DebugLines::Current() {
    return drawn->lines;
}

const Mesh* DebugLines::MeshFor(const Viewpoint& viewpoint, float pixelsHigh) {
    if (drawn->lines.empty()) return nullptr;
    Mesh& mesh = drawn->mesh;
    mesh.vertices.clear();
    mesh.parts.assign(1, {});
    const Vec3 forward = viewpoint.rotation * kForward;
    for (const Line& line : drawn->lines) {
        const Vec3 along = line.to - line.from;
        const auto first = std::uint32_t(mesh.vertices.size());
        const Pixel color = Pixel::From(line.color);
        for (const Vec3& end : {line.from, line.to}) {
            const Vec3 toCamera = viewpoint.position - end;
            // Ends beside or behind the camera count as 0.01 m ahead, so the width stays above
            // zero.
            const float depth = std::max(Dot(-toCamera, forward), 0.01f);
            Vec3 side = Cross(along, toCamera);
            // A line seen end on, or of no length, is drawn as a dot of the same width.
            if (LengthSquared(side) < 1e-12f) side = viewpoint.rotation * kRight;
            // Half the width to each side: a view 10 m high over 1000 pixels gives 0.01 m, or one
            // pixel.
            side = Normalized(side) * (viewpoint.HeightAt(depth) * kPixelWidth / (2 * pixelsHigh));
            // The nudge leaves a direction to normalize when an end lies exactly at the camera.
            const Vec3 facing = Normalized(toCamera + Vec3(0, 1e-6f, 0));
            mesh.vertices.push_back({end - side, facing, {}, color});
            mesh.vertices.push_back({end + side, facing, {}, color});
        }
        mesh.parts[0].insert(mesh.parts[0].end(), {first, first + 1, first + 3, first, first + 3, first + 2});
    }
    mesh.MarkChanged();
    return &mesh;
}

void DebugLines::Clear() {
    drawn->lines.clear();
}

}  // namespace polvera
