/*
 * Keeps geometry in memory and copies it to the device when a draw finds the upload missing or
 * stale. Upload joins the parts into one index buffer, from which Draw takes a range. DrawFacing
 * sorts larger parts into clusters after a first plain draw, and keeps a separate index buffer of
 * those that may face the eye; a new upload throws these copies away.
 */
#include "engine/render/mesh.h"

#include <cstddef>

#include "engine/render/gl.h"

namespace polvera {
namespace {

void Attribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Types other than float are normalised, so a colour byte of 255 reaches the shader as 1.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

}  // namespace

const Bounds& Mesh::GetBounds() const {
    if (!std::exchange(hasBounds, true)) {
        bounds = {};
        for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
    }
    return bounds;
}

int Mesh::TriangleCount() const {
    std::size_t indices = 0;
    for (const auto& part : parts) indices += part.size();
    return int(indices / 3);
}

void Mesh::RecalculateNormals() {
    for (Vertex& vertex : vertices) vertex.normal = {};
    for (const auto& part : parts) {
        for (std::size_t i = 0; i + 2 < part.size(); i += 3) {
            Vertex &a = vertices[part[i]], &b = vertices[part[i + 1]], &c = vertices[part[i + 2]];
            // Left at its length, twice the triangle's area, so that larger triangles weigh more
            // in a shared corner's normal.
            const Vec3 areaNormal = Cross(b.position - a.position, c.position - a.position);
            for (Vertex* corner : {&a, &b, &c}) corner->normal += areaNormal;
        }
    }
    for (Vertex& vertex : vertices) {
        const float length = Length(vertex.normal);
        // The sum is zero at vertices that no triangle with area uses, or where normals cancel
        // out.
        vertex.normal = length > 0 ? vertex.normal / length : kUp;
    }
    MarkChanged();
}

void Mesh::Draw(std::size_t part) const {
    if (!isUploaded || !vertexArray) Upload();
    // Parts lie end to end: after a part of 6 indices, the next starts at byte 24.
    std::size_t first = 0;
    for (std::size_t i = 0; i < part; ++i) first += parts[i].size();
    glBindVertexArray(vertexArray.Id());
    glDrawElements(GL_TRIANGLES, GLsizei(parts[part].size()), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(first * sizeof(std::uint32_t)));
}

int Mesh::DrawFacing(std::size_t part, Vec3 eye) const {
    // Sorting pays for a part of many triangles that stays as it is, and not for one that changes in every frame.
    constexpr std::size_t kLeastTriangles = 64;
    constexpr int kDrawsBeforeSorting = 2;
    // Has to come before `each` is taken, since Upload clears facing.
    if (!isUploaded || !vertexArray) Upload();
    facing.resize(parts.size());
    Facing& each = facing[part];
    if (each.clusters.empty()) {
        // The first draw raises the count to 1 and goes plain; the second reaches 2 and sorts.
        // Small parts stop at the first test and are not counted.
        if (parts[part].size() / 3 < kLeastTriangles || ++each.draws < kDrawsBeforeSorting) {
            Draw(part);
            return int(parts[part].size() / 3);
        }
        // Sorts a copy, so that parts keeps its order and still matches the shared index buffer.
        each.indices = parts[part];
        each.clusters = SortIntoFacingClusters(vertices, each.indices);
        each.vertexArray = gl::NewVertexArray();
        each.indexBuffer = gl::NewBuffer();
    }
    std::vector<bool> shows(each.clusters.size());
    for (std::size_t i = 0; i < shows.size(); ++i) shows[i] = !each.clusters[i].FacesAwayFrom(eye);

    // The eye moves in most frames, but a static camera, or the second draw of a part, reuses the copy.
    if (shows != each.shown) {
        std::vector<std::uint32_t> indices;
        indices.reserve(each.indices.size());
        for (std::size_t i = 0; i < shows.size(); ++i) {
            if (!shows[i]) continue;
            const auto from = each.indices.begin() + each.clusters[i].first;
            indices.insert(indices.end(), from, from + each.clusters[i].count);
        }
        Point(each.vertexArray, each.indexBuffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(std::uint32_t)), indices.data(),
                     GL_STREAM_DRAW);
        each.shown = std::move(shows);
        each.triangles = int(indices.size() / 3);
    }
    glBindVertexArray(each.vertexArray.Id());
    glDrawElements(GL_TRIANGLES, GLsizei(each.triangles * 3), GL_UNSIGNED_INT, nullptr);
    return each.triangles;
}

void Mesh::Point(const GpuHandle& array, const GpuHandle& indices) const {
    glBindVertexArray(array.Id());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Id());
    Attribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
    Attribute(1, 3, GL_FLOAT, offsetof(Vertex, normal));
    Attribute(2, 2, GL_FLOAT, offsetof(Vertex, uv));
    Attribute(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    // The vertex array records this binding, so the array must be bound first.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.Id());
}

void Mesh::Upload() const {
    // Read before the handles are made: a first upload counts as static, a repeated one as likely
    // to change again.
    const GLenum usage = vertexArray ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    if (!vertexArray) {
        vertexArray = gl::NewVertexArray();
        vertexBuffer = gl::NewBuffer();
        indexBuffer = gl::NewBuffer();
    }
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Id());
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(), usage);
    Point(vertexArray, indexBuffer);
    // The clusters were sorted from the earlier triangles and positions.
    facing.clear();

    std::vector<std::uint32_t> indices;
    for (const auto& part : parts) indices.insert(indices.end(), part.begin(), part.end());
    // Goes to indexBuffer, which Point left bound.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(std::uint32_t)), indices.data(), usage);
    isUploaded = true;
}

}  // namespace polvera
