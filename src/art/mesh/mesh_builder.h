#pragma once

#include <memory>
#include <span>

#include "engine/render/mesh.h"

namespace polvera::art {

/// Gathers faces and finished meshes into one mesh. Corners are given clockwise as seen from the front.
///
///     MeshBuilder lamp;
///     lamp.Add(Cylinder(0.1f, 6), {0, 3, 0});
///     lamp.part = kBulb;
///     lamp.Add(Sphere(0.3f), {0, 6, 0});
///     return lamp.Take();
class MeshBuilder {
public:
    /// Puts the builder's transform, colour and part back when it ends.
    class [[nodiscard]] Scope {
    public:
        Scope(const Scope&) = delete;
        ~Scope();

    private:
        friend class MeshBuilder;
        Scope(MeshBuilder& builder, const Mat4& change);

        MeshBuilder& builder;
        Mat4 transform;
        Color color;
        std::size_t part;
    };

    // These three apply to whatever is added next.
    /// One that mirrors still leaves faces pointing outwards.
    Mat4 transform{1};
    /// Multiplies the vertex colours.
    Color color = kWhite;
    /// Which of the renderer's materials draws it.
    std::size_t part = 0;

    /// Works relative to this place until the scope ends.
    Scope At(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3(1));

    void Triangle(Vec3 a, Vec3 b, Vec3 c);
    /// The corners take the bottom left, top left, top right and bottom right of `uv`.
    void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Rect uv = {{0, 0}, {1, 1}});
    /// Roughly flat, and may be concave. Its texture coordinates are metres in its plane.
    void Polygon(std::span<const Vec3> corners);
    /// The other mesh's parts are counted on from `part`.
    void Add(const Mesh& other, Vec3 position = {}, Quat rotation = {}, Vec3 scale = Vec3(1));

    /// Both leave the builder without triangles.
    Mesh Take() { return std::exchange(mesh, {}); }
    std::shared_ptr<Mesh> Share() { return std::make_shared<Mesh>(Take()); }

private:
    /// Both move what they add by the matrix. AddVertices answers with the index of the first.
    std::uint32_t AddVertices(std::span<const Vertex> vertices, const Mat4& matrix);
    void AddIndices(std::span<const std::uint32_t> indices, std::uint32_t first, std::size_t toPart,
                    const Mat4& matrix);

    Mesh mesh;
};

}  // namespace polvera::art
