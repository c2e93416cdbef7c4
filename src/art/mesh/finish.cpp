/*
 * Reworks whole meshes: merging or splitting vertices, recomputing normals, mapping textures and
 * tinting. Smoothed and Welded both begin with FindPlaces, which names a place by its first
 * vertex, and RemoveCollapsed. They then part ways: Smoothed keeps vertices apart where normal,
 * texture or colour differ, and Welded does not. Both build a new vertex list while still reading
 * the old one, and rewrite the indices in place.
 */
#include "art/mesh/finish.h"

#include <bit>
#include <numeric>

#include "art/mesh/mesh_builder.h"

namespace polvera::art {
namespace {

constexpr std::uint32_t kNone = ~0u;

/// For each vertex, the first one that lies in the same place.
std::vector<std::uint32_t> FindPlaces(const std::vector<Vertex>& vertices) {
    // A power of two, so that the round numbers people write do not fall on the border of two cells.
    constexpr float kCellsPerMetre = 8192;
    std::vector<glm::ivec3> cells;
    // At least twice as many slots as vertices, so a free slot ends every search, and a power of
    // two, so a mask can wrap it: 5 vertices get 16 slots. Slots hold vertex numbers, which index
    // `cells` too.
    std::vector<std::uint32_t> places, table(std::bit_ceil(2 * vertices.size()), kNone);
    for (const Vertex& vertex : vertices) {
        const glm::ivec3 cell = cells.emplace_back(glm::floor(vertex.position * kCellsPerMetre + 0.5f));
        std::uint64_t hash = 0;
        for (int axis = 0; axis < 3; ++axis) hash = (hash + std::uint32_t(cell[axis])) * 0x9E3779B97F4A7C15u;
        std::size_t slot = hash >> 32 & (table.size() - 1);
        while (table[slot] != kNone && cells[table[slot]] != cell) slot = (slot + 1) & (table.size() - 1);
        if (table[slot] == kNone) table[slot] = std::uint32_t(places.size());
        places.push_back(table[slot]);
    }
    return places;
}

/// Drops the triangles that have two corners in one place, as at the pole of a sphere.
void RemoveCollapsed(Mesh& mesh, const std::vector<std::uint32_t>& places) {
    for (auto& part : mesh.parts) {
        // `kept` never passes i, so the list can be packed in place.
        std::size_t kept = 0;
        for (std::size_t i = 0; i + 2 < part.size(); i += 3) {
            const std::uint32_t a = places[part[i]], b = places[part[i + 1]], c = places[part[i + 2]];
            if (a == b || b == c || c == a) continue;
            for (std::size_t corner = 0; corner < 3; ++corner) part[kept++] = part[i + corner];
        }
        part.resize(kept);
    }
}

// `index` points into the mesh's parts, so these must not be resized while corners are in use.
struct Corner {
    std::uint32_t* index;
    Vec3 faceNormal;
    /// Weighting by angle makes a normal independent of how the faces round it were cut into triangles.
    float angle;
};

/// The triangle corners that meet in each place, kept together in one list.
class CornersByPlace {
public:
    CornersByPlace(Mesh& mesh, const std::vector<std::uint32_t>& places) : starts(places.size() + 1) {
        for (const auto& part : mesh.parts) {
            for (const std::uint32_t index : part) ++starts[places[index]];
        }
        // Sorts by counting. With 2, 0 and 3 corners in three places, the sums give the ends 2, 2,
        // 5; filling each run from its end moves them to the starts 0, 2, 2, and the spare entry
        // stays 5 to close the last run.
        std::partial_sum(starts.begin(), starts.end(), starts.begin());
        corners.resize(starts.back());
        for (auto& part : mesh.parts) {
            for (std::size_t i = 0; i < part.size(); ++i) {
                // Goes round the triangle from this corner: for i = 4, steps 0, 1 and 2 read
                // entries 4, 5 and 3. The cyclic order gives all three corners the same face
                // normal.
                const auto point = [&](std::size_t step) {
                    return mesh.vertices[part[i - i % 3 + (i + step) % 3]].position;
                };
                const Vec3 out = point(1) - point(0), back = point(2) - point(0), area = Cross(out, back);
                const float size = Length(area);
                corners[--starts[places[part[i]]]] = {&part[i], size > 0 ? area / size : kUp,
                                                      size > 0 ? std::atan2(size, Dot(out, back)) : 0};
            }
        }
    }

    std::span<const Corner> At(std::size_t place) const {
        return std::span(corners).subspan(starts[place], starts[place + 1] - starts[place]);
    }

private:
    std::vector<std::uint32_t> starts;
    std::vector<Corner> corners;
};

// Compares with the corner's own face, so two corners in one place can get different normals.
// Where the sum cancels out, the face normal stands in.
Vec3 SmoothNormal(const Corner& corner, std::span<const Corner> neighbours, float creaseCosine) {
    Vec3 sum;
    for (const Corner& other : neighbours) {
        if (Dot(corner.faceNormal, other.faceNormal) >= creaseCosine) sum += other.faceNormal * other.angle;
    }
    const Vec3 normal = Normalized(sum);
    return normal == Vec3(0) ? corner.faceNormal : normal;
}

}  // namespace

Mesh Smoothed(Mesh mesh, float creaseAngle) {
    const std::vector<std::uint32_t> places = FindPlaces(mesh.vertices);
    RemoveCollapsed(mesh, places);
    const CornersByPlace corners(mesh, places);
    // The slack lets nearly flat neighbours join despite rounding, even at a crease angle of 0,
    // where it allows about a quarter of a degree.
    const float creaseCosine = std::cos(Radians(creaseAngle)) - 1e-5f;

    std::vector<Vertex> vertices;
    for (std::size_t place = 0; place < places.size(); ++place) {
        // Vertices of one place are stored together, so the search for an equal one can start
        // here. Places with no corners, such as repeats of an earlier vertex, add nothing.
        const std::ptrdiff_t firstHere = std::ssize(vertices);
        for (const Corner& corner : corners.At(place)) {
            Vertex vertex = mesh.vertices[*corner.index];
            vertex.normal = SmoothNormal(corner, corners.At(place), creaseCosine);
            const auto same = std::find_if(vertices.begin() + firstHere, vertices.end(), [&](const Vertex& other) {
                return other.normal == vertex.normal && other.uv == vertex.uv && other.color == vertex.color;
            });
            *corner.index = std::uint32_t(same - vertices.begin());
            if (same == vertices.end()) vertices.push_back(vertex);
        }
    }
    mesh.vertices = std::move(vertices);
    mesh.MarkChanged();
    return mesh;
}

Mesh Faceted(Mesh mesh) {
    return Smoothed(std::move(mesh), 0);
}

Mesh Welded(Mesh mesh) {
    const std::vector<std::uint32_t> places = FindPlaces(mesh.vertices);
    RemoveCollapsed(mesh, places);
    std::vector<std::uint32_t> newIndices(places.size(), kNone);
    std::vector<Vertex> vertices;
    for (auto& part : mesh.parts) {
        for (std::uint32_t& index : part) {
            std::uint32_t& newIndex = newIndices[places[index]];
            if (newIndex == kNone) {
                newIndex = std::uint32_t(vertices.size());
                vertices.push_back(mesh.vertices[places[index]]);
            }
            index = newIndex;
        }
    }
    mesh.vertices = std::move(vertices);
    mesh.RecalculateNormals();
    return mesh;
}

Mesh WithMirrorImage(const Mesh& half) {
    MeshBuilder whole;
    whole.Add(half);
    // The negative scale makes AddIndices swap corners, so the copy still faces outwards.
    whole.Add(half, {}, {}, {-1, 1, 1});
    return whole.Take();
}

Mesh InsideOut(Mesh mesh) {
    for (Vertex& vertex : mesh.vertices) vertex.normal = -vertex.normal;
    // Reversing the whole list turns 0 1 2 3 4 5 into 5 4 3 2 1 0: the triangles change order and
    // each is wound the other way.
    for (auto& part : mesh.parts) std::ranges::reverse(part);
    mesh.MarkChanged();
    return mesh;
}

Mesh PlanarMapped(Mesh mesh, Vec3 uAxis, Vec3 vAxis, Vec2 offset) {
    for (Vertex& vertex : mesh.vertices) {
        vertex.uv = Vec2(Dot(vertex.position, uAxis), Dot(vertex.position, vAxis)) + offset;
    }
    mesh.MarkChanged();
    return mesh;
}

Mesh BoxMapped(Mesh mesh, float tileSize) {
    for (Vertex& vertex : mesh.vertices) {
        const Vec3 p = vertex.position / tileSize, facing = glm::abs(vertex.normal);
        if (facing.y >= facing.x && facing.y >= facing.z) {
            vertex.uv = {p.x, p.z};
        } else {
            // The signs make u run to the viewer's right on opposite walls: one facing -z gets u =
            // p.x, one facing +z gets -p.x.
            vertex.uv = {facing.x > facing.z ? p.z * Sign(vertex.normal.x) : -p.x * Sign(vertex.normal.z), p.y};
        }
    }
    mesh.MarkChanged();
    return mesh;
}

Mesh Tinted(Mesh mesh, const std::function<Color(const Vertex&)>& tint) {
    for (Vertex& vertex : mesh.vertices) vertex.color = Pixel::From(vertex.color.ToColor() * tint(vertex));
    mesh.MarkChanged();
    return mesh;
}

Mesh Shaded(Mesh mesh, const std::function<float(const Vertex&)>& brightness) {
    return Tinted(std::move(mesh), [&](const Vertex& vertex) {
        const float level = brightness(vertex);
        return Color{level, level, level};
    });
}

}  // namespace polvera::art
