/*
 * Builds skid marks as quads in a single mesh. AddMark stores a point and, when it continues a
 * chain, has AddSegment write a quad from the previous point to the new one; the caller keeps the
 * returned index and passes it back to go on. Both counts keep growing until a reset, and their
 * remainder by the ring size gives the slot, so new entries overwrite the oldest. OnEnable has to
 * size the buffers first, and OnLateFrame then fades old segments and publishes the frame's
 * changes together.
 */
#include "game/car/effects/tire_marks_renderer.h"

#include <algorithm>

namespace polvera {

namespace {

constexpr int kFewestMarks = 10;

void SetAlpha(Vertex& vertex, float alpha) {
    vertex.color = Pixel::From(Color{0, 0, 0, alpha});
}

}  // namespace

void TireMarksRenderer::OnEnable() {
    // Vertices are written in world coordinates, so the object has to stand unrotated at the
    // origin.
    transform.SetPose(Vec3(0), Quat());
    auto* drawer = object.Find<MeshRenderer>();
    if (!drawer) drawer = &object.Add<MeshRenderer>(mesh, material);
    drawer->mesh = mesh;
    maxMarks = std::max(maxMarks, kFewestMarks);
    // A chain of two marks makes one segment, so the mark ring needs two places for each segment
    // slot.
    m_markArraySize = 2 * maxMarks;
    m_segmentArraySize = maxMarks;
    m_markPoints.assign(std::size_t(m_markArraySize), {});
    m_values.assign(std::size_t(maxMarks), Vec2(0));
    m_markCount = m_segmentCount = 0;
    mesh->vertices.assign(std::size_t(4 * maxMarks), Vertex{});
    mesh->parts.assign(1, {});
    auto& triangles = mesh->parts[0];
    triangles.reserve(std::size_t(6 * maxMarks));
    for (std::uint32_t s = 0; s < std::uint32_t(maxMarks); ++s) {
        for (const std::uint32_t corner : {0u, 2u, 1u, 2u, 3u, 1u}) triangles.push_back(4 * s + corner);
    }
    WriteTextureCoordinates();
    mesh->MarkChanged();
}

void TireMarksRenderer::WriteTextureCoordinates() {
    for (std::size_t s = 0; s < mesh->vertices.size() / 4; ++s) {
        Vertex* quad = &mesh->vertices[4 * s];
        quad[0].uv = {0, textureOffsetY};
        quad[1].uv = {1, textureOffsetY};
        quad[2].uv = {0, 1 - textureOffsetY};
        quad[3].uv = {1, 1 - textureOffsetY};
    }
}

int TireMarksRenderer::AddMark(Vec3 pos, Vec3 normal, float pressureRatio, float skidRatio, float width,
                               int lastIndex) {
    if (!IsRunning() || m_markPoints.empty()) return -1;
    float v = CommonTools::BiasedLerp(pressureRatio, pressureBoost * 0.5f + 0.5f, m_biasCtx);
    if (mode == Mode::PressureAndSkid) v *= skidRatio;
    v = Clamp01(v);
    if (v <= 0) return -1;
    const Vec3 p = pos + normal * groundOffset;
    // Returning the old index keeps the old mark as the reference, so short steps add up until
    // they reach minDistance.
    if (lastIndex >= 0 && Distance(p, m_markPoints[std::size_t(lastIndex % m_markArraySize)].pos) < minDistance) {
        return lastIndex;
    }
    MarkPoint& mark = m_markPoints[std::size_t(m_markCount % m_markArraySize)];
    mark = {.pos = p, .normal = normal, .intensity = v, .lastIndex = lastIndex};
    // The previous mark must still be in the ring. With 2048 slots and m_markCount at 3000, index
    // 952 shares its slot with the new mark, so 953 is the oldest that can be joined.
    if (lastIndex >= 0 && lastIndex > m_markCount - m_markArraySize) {
        MarkPoint& previous = m_markPoints[std::size_t(lastIndex % m_markArraySize)];
        const Vec3 side = Normalized(Cross(p - previous.pos, normal));
        const Vec3 half = side * width * 0.5f;
        mark.posl = p + half;
        mark.posr = p - half;
        mark.tangent = Vec4(side, 1);
        // The first mark of a chain has no direction until a second one arrives, so it borrows the
        // tangent and edges from that one.
        if (previous.lastIndex < 0) {
            previous.tangent = mark.tangent;
            previous.posl = mark.posl;
            previous.posr = mark.posr;
        }
        AddSegment(previous, mark);
    }
    return m_markCount++;
}

void TireMarksRenderer::AddSegment(const MarkPoint& first, const MarkPoint& second) {
    const int s = m_segmentCount % maxMarks;
    Vertex* quad = &mesh->vertices[std::size_t(4 * s)];
    quad[0].position = first.posl;
    quad[1].position = first.posr;
    quad[2].position = second.posl;
    quad[3].position = second.posr;
    quad[0].normal = quad[1].normal = first.normal;
    quad[2].normal = quad[3].normal = second.normal;
    SetAlpha(quad[0], first.intensity);
    SetAlpha(quad[1], first.intensity);
    SetAlpha(quad[2], second.intensity);
    SetAlpha(quad[3], second.intensity);
    m_values[std::size_t(s)] = {first.intensity, second.intensity};
    if (m_segmentCount == 0) {
        // The unused slots collapse onto the first vertex, so that the bounds hold only the marks.
        for (std::size_t i = 4; i < mesh->vertices.size(); ++i) mesh->vertices[i].position = quad[0].position;
    }
    ++m_segmentCount;
    m_segmentsUpdated = true;
}

void TireMarksRenderer::OnLateFrame() {
    if (!m_segmentsUpdated) return;
    m_segmentsUpdated = false;
    FadeOldest();
    mesh->MarkChanged();
}

void TireMarksRenderer::FadeOldest() {
    const int n = int(float(maxMarks) * fadeOutRange);
    if (n < 1) return;
    const float step = 1.0f / float(n);
    // Slots not yet used count as the oldest. With 1024 slots, n = 512 and 600 segments, i starts
    // at 424 and k at 0, so 88 segments fade; once the ring is full, i starts at 0 and k at the
    // oldest segment.
    int i = std::max(0, maxMarks - m_segmentCount);
    int k = std::max(0, m_segmentCount - maxMarks);
    for (; i < n; ++i, ++k) {
        const int s = k % maxMarks;
        // The fade starts from the stored intensities, not from the vertex colours, because it
        // runs again over the same segments and would otherwise compound.
        const Vec2 value = m_values[std::size_t(s)];
        Vertex* quad = &mesh->vertices[std::size_t(4 * s)];
        const float near = float(i) * step;
        SetAlpha(quad[0], near * value.x);
        SetAlpha(quad[1], near * value.x);
        SetAlpha(quad[2], step + near * value.y);
        SetAlpha(quad[3], step + near * value.y);
    }
}

void TireMarksRenderer::Clear() {
    if (!IsRunning()) return;
    m_markCount = m_segmentCount = 0;
    // Quads with all corners in one point cover no area, so the buffers can keep their size.
    for (Vertex& vertex : mesh->vertices) vertex.position = Vec3(0);
    mesh->MarkChanged();
}

}  // namespace polvera
