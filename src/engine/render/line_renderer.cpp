/*
 * Rebuilds a strip for the viewpoint: two vertices per point, set apart across both the line's
 * direction and the way to the camera.
 */
#include "engine/render/line_renderer.h"

namespace polvera {

const Mesh* LineRenderer::MeshFor(const Viewpoint& viewpoint) {
    float length = 0;
    for (std::size_t i = 1; i < positions.size(); ++i) length += Distance(positions[i - 1], positions[i]);
    // Also covers an empty list, and keeps the division by length below from being by zero.
    if (length == 0) return nullptr;

    mesh.vertices.clear();
    mesh.parts.assign(1, {});
    float travelled = 0;
    for (std::uint32_t i = 0; i < positions.size(); ++i) {
        // The end points stand in for their missing neighbours, so the first point adds no
        // distance.
        const Vec3 point = positions[i], before = positions[i - (i > 0)],
                   after = positions[i + (i + 1 < positions.size())];
        travelled += Distance(before, point);
        const float t = travelled / length;
        const Vec3 toCamera = Normalized(viewpoint.position - point);
        const Vec3 side = Normalized(Cross(after - before, toCamera)) * (Lerp(startWidth, endWidth, t) / 2);
        const Pixel color = Pixel::From(Lerp(startColor, endColor, t));
        mesh.vertices.push_back({point - side, toCamera, {t, 0}, color});
        mesh.vertices.push_back({point + side, toCamera, {t, 1}, color});
        if (i == 0) continue;
        // At i = 2 this is 2: vertices 2 and 3 join 4 and 5 in two triangles.
        const std::uint32_t first = 2 * (i - 1);
        mesh.parts[0].insert(mesh.parts[0].end(), {first, first + 1, first + 3, first, first + 3, first + 2});
    }
    mesh.MarkChanged();
    return &mesh;
}

}  // namespace polvera
