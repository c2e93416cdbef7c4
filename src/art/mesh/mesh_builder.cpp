/*
 * Collects triangles, quads, polygons and whole meshes into one mesh. Their vertices go through
 * AddVertices, which applies a matrix and the current colour and returns the number of the first
 * new vertex. AddIndices then shifts the indices by that number and files them under a part. A
 * Scope changes the transform for as long as it lives.
 */
#include "art/mesh/mesh_builder.h"

#include "art/mesh/outline.h"

namespace polvera::art {
namespace {

/// Normalized would give up on the area vector of a face a few millimetres wide.
Vec3 Direction(Vec3 v) {
    const float length = Length(v);
    return length > 0 ? v / length : kUp;
}

}  // namespace

// Saves transform, colour and part before the change, so the destructor can put all three back.
// Multiplying on the right makes the change act within the current frame, so scopes nest. Keep the
// scope in a variable: an unnamed one ends with its statement.
MeshBuilder::Scope::Scope(MeshBuilder& builder, const Mat4& change)
    : builder(builder), transform(builder.transform), color(builder.color), part(builder.part) {
    builder.transform *= change;
}

MeshBuilder::Scope::~Scope() {
    builder.transform = transform;
    builder.color = color;
    builder.part = part;
}

MeshBuilder::Scope MeshBuilder::At(Vec3 position, Quat rotation, Vec3 scale) {
    return {*this, Compose(position, rotation, scale)};
}

void MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 normal = Direction(Cross(b - a, c - a));
    const Vertex corners[] = {{a, normal, {0, 0}}, {b, normal, {0, 1}}, {c, normal, {1, 1}}};
    constexpr std::uint32_t kIndices[] = {0, 1, 2};
    AddIndices(kIndices, AddVertices(corners, transform), part, transform);
}

void MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Rect uv) {
    // The cross product of the diagonals gives a usable normal even if the corners are not in one
    // plane or two neighbours coincide.
    const Vec3 normal = Direction(Cross(c - a, d - b));
    const Vertex corners[] = {
        {a, normal, uv.min}, {b, normal, {uv.min.x, uv.max.y}}, {c, normal, uv.max}, {d, normal, {uv.max.x, uv.min.y}}};
    constexpr std::uint32_t kIndices[] = {0, 1, 2, 0, 2, 3};
    AddIndices(kIndices, AddVertices(corners, transform), part, transform);
}

void MeshBuilder::Polygon(std::span<const Vec3> corners) {
    Vec3 area;
    // Sums a fan from the first corner. Triangles that fall outside a concave outline count
    // negatively, so the normal still holds. Fewer than three corners leave the sum at zero.
    for (std::size_t i = 2; i < corners.size(); ++i) {
        area += Cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    }
    if (area == Vec3(0)) return;

    const Vec3 normal = Direction(area);
    // For a nearly vertical normal, kUp would give a cross product close to zero.
    const Vec3 right = Normalized(Cross(normal, std::abs(normal.y) < 0.99f ? kUp : kForward));
    const Vec3 up = Cross(right, normal);
    Outline flat;
    std::vector<Vertex> vertices;
    for (const Vec3& corner : corners) {
        flat.emplace_back(Dot(corner, right), Dot(corner, up));
        vertices.push_back({corner, normal, flat.back()});
    }
    AddIndices(Triangulate(flat), AddVertices(vertices, transform), part, transform);
}

void MeshBuilder::Add(const Mesh& other, Vec3 position, Quat rotation, Vec3 scale) {
    const Mat4 matrix = transform * Compose(position, rotation, scale);
    const std::uint32_t first = AddVertices(other.vertices, matrix);
    for (std::size_t i = 0; i < other.parts.size(); ++i) AddIndices(other.parts[i], first, part + i, matrix);
}

std::uint32_t MeshBuilder::AddVertices(std::span<const Vertex> vertices, const Mat4& matrix) {
    const auto first = std::uint32_t(mesh.vertices.size());
    // The inverse transpose keeps normals square to their faces under uneven scale.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (const Vertex& vertex : vertices) {
        mesh.vertices.push_back({matrix * Vec4(vertex.position, 1), Direction(normalMatrix * vertex.normal), vertex.uv,
                                 Pixel::From(vertex.color.ToColor() * color)});
    }
    return first;
}

void MeshBuilder::AddIndices(std::span<const std::uint32_t> indices, std::uint32_t first, std::size_t toPart,
                             const Mat4& matrix) {
    if (mesh.parts.size() <= toPart) mesh.parts.resize(toPart + 1);
    // A mirroring matrix turns faces inside out; taking corners 0, 2, 1 turns them back.
    const bool isMirrored = glm::determinant(glm::mat3(matrix)) < 0;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        for (const int corner : {0, isMirrored ? 2 : 1, isMirrored ? 1 : 2}) {
            mesh.parts[toPart].push_back(first + indices[i + corner]);
        }
    }
}

}  // namespace polvera::art
