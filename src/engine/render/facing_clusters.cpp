#include "engine/render/facing_clusters.h"

#include <algorithm>
#include <tuple>

#include "engine/core/bounds.h"
#include "engine/render/mesh.h"

namespace polvera {
namespace {

/// Each face of the cube of directions is cut into this many by this many bins of normals, about 30 degrees wide.
constexpr int kBinsAcross = 3;
/// Triangles are gathered from cubes of this edge, in metres of the mesh's space.
constexpr float kClusterSpan = 1;

struct Sorted {
    std::tuple<int, int, int, int> key;  // the place, then the way the triangle faces
    std::uint32_t first;                 // its first index
    Vec3 normal;
};

int BinOf(Vec3 normal) {
    const Vec3 size = glm::abs(normal);
    const int axis = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
    if (size[axis] == 0) return -1;  // a triangle without area faces nowhere
    const Vec3 onFace = normal / size[axis];
    const auto across = [](float coordinate) { return std::min(int((coordinate + 1) * 0.5f * kBinsAcross), 2); };
    const int face = axis * 2 + (normal[axis] < 0);
    return (face * kBinsAcross + across(onFace[(axis + 1) % 3])) * kBinsAcross + across(onFace[(axis + 2) % 3]);
}

FacingCluster Describe(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                       std::span<const Sorted> triangles, std::uint32_t first) {
    FacingCluster cluster{.first = first, .count = std::uint32_t(triangles.size() * 3)};
    Bounds box;
    Vec3 sum;
    for (const Sorted& triangle : triangles) sum += triangle.normal;
    for (std::uint32_t i = first; i < first + cluster.count; ++i) box.Include(vertices[indices[i]].position);
    cluster.center = box.Center();
    for (std::uint32_t i = first; i < first + cluster.count; ++i) {
        cluster.radius = std::max(cluster.radius, Distance(vertices[indices[i]].position, cluster.center));
    }
    if (std::get<3>(triangles.front().key) < 0 || Length(sum) == 0) return cluster;
    cluster.axis = Normalized(sum);
    cluster.cosine = 1;
    for (const Sorted& triangle : triangles)
        cluster.cosine = std::min(cluster.cosine, Dot(triangle.normal, cluster.axis));
    return cluster;
}

}  // namespace

bool FacingCluster::FacesAwayFrom(Vec3 eye) const {
    // The nearest the eye can be to a triangle's plane, with its normal anywhere in the cone and its corners
    // anywhere in the sphere, must still leave the eye behind.
    if (cosine <= 0) return false;
    const Vec3 fromEye = center - eye;
    const float along = Dot(fromEye, axis);
    const float across = std::sqrt(std::max(Dot(fromEye, fromEye) - along * along, 0.0f));
    return along * cosine - across * std::sqrt(1 - cosine * cosine) > radius;
}

std::vector<FacingCluster> SortIntoFacingClusters(std::span<const Vertex> vertices,
                                                  std::vector<std::uint32_t>& indices) {
    std::vector<Sorted> triangles;
    triangles.reserve(indices.size() / 3);
    for (std::uint32_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3 a = vertices[indices[i]].position, b = vertices[indices[i + 1]].position,
                   c = vertices[indices[i + 2]].position;
        const Vec3 area = Cross(b - a, c - a);
        const Vec3 normal = Length(area) > 0 ? area / Length(area) : Vec3(0);
        const glm::ivec3 place = glm::floor((a + b + c) / (3 * kClusterSpan));
        triangles.push_back({{place.x, place.y, place.z, BinOf(normal)}, i, normal});
    }
    std::ranges::stable_sort(triangles, {}, &Sorted::key);

    std::vector<std::uint32_t> reordered;
    reordered.reserve(indices.size());
    for (const Sorted& triangle : triangles) {
        reordered.insert(reordered.end(), indices.begin() + triangle.first, indices.begin() + triangle.first + 3);
    }
    indices.swap(reordered);

    std::vector<FacingCluster> clusters;
    for (std::size_t start = 0, end = 0; start < triangles.size(); start = end) {
        while (end < triangles.size() && triangles[end].key == triangles[start].key) ++end;
        clusters.push_back(
            Describe(vertices, indices, std::span(triangles).subspan(start, end - start), std::uint32_t(start * 3)));
    }
    return clusters;
}

}  // namespace polvera
