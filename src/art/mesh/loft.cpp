/*
 * Skins a surface over a list of cross-sections. Grid, Sweep and Lathe turn their input into
 * sections and pass them to Loft, and Extrude is a Sweep along two points. Loft checks the
 * sections, lets Skin lay out vertices and faces, adds caps if asked and ends with Smoothed, which
 * gives the real normals; those from Skin are placeholders.
 */
#include "art/mesh/loft.h"

#include <stdexcept>

#include "art/mesh/finish.h"
#include "art/mesh/mesh_builder.h"

namespace polvera::art {
namespace {

/// Texture v for each row of vertices, by the mean distance between sections.
std::vector<float> RowCoordinates(const std::vector<Section>& sections, const LoftOptions& options) {
    std::vector<float> distances{0};
    for (std::size_t row = 1; row < sections.size() + (options.along == Ends::Closed); ++row) {
        const Section &from = sections[row - 1], &to = sections[row % sections.size()];
        float sum = 0;
        for (std::size_t i = 0; i < from.size(); ++i) sum += Distance(from[i], to[i]);
        distances.push_back(distances.back() + sum / float(from.size()));
    }
    // A length of 9 with repeats of 4 gives 2.25, which a loop rounds to 2; the lower bound keeps
    // a short loop from ending up with none.
    float repeats = options.repeatLength > 0 ? distances.back() / options.repeatLength : 1;
    // A loop takes a whole number of repeats, so that the texture meets itself.
    if (options.along == Ends::Closed) repeats = std::max(1.0f, std::round(repeats));
    const float length = distances.back();
    for (float& distance : distances) distance = InverseLerp(0, length, distance) * repeats;
    return distances;
}

/// Closed ends get their first vertices twice, since the texture coordinates differ.
Mesh Skin(const std::vector<Section>& sections, const LoftOptions& options) {
    const std::vector<float> v = RowCoordinates(sections, options);
    // A tube of 8 points has 9 columns: the ninth sits on the first but has u = 1, not 0.
    const auto columns = std::uint32_t(sections[0].size() + (options.around == Ends::Closed));
    Mesh mesh;
    for (std::size_t row = 0; row < v.size(); ++row) {
        const Section& section = sections[row % sections.size()];
        const std::vector<float> u = DistancesAlong(section, options.around);
        for (std::size_t i = 0; i < columns; ++i) {
            mesh.vertices.push_back({section[i % section.size()], kUp, {InverseLerp(0, u.back(), u[i]), v[row]}});
        }
    }
    for (std::uint32_t row = 0; row + 1 < v.size(); ++row) {
        for (std::uint32_t i = 0; i + 1 < columns; ++i) {
            const std::size_t part = options.partOf ? options.partOf(int(row), int(i)) : 0;
            if (mesh.parts.size() <= part) mesh.parts.resize(part + 1);
            const std::uint32_t near = row * columns + i, far = near + columns;
            mesh.parts[part].insert(mesh.parts[part].end(), {near, far, far + 1, near, far + 1, near + 1});
        }
    }
    return mesh;
}

Section Placed(const Outline& profile, Vec3 origin, Vec3 right, Vec3 up) {
    Section section;
    for (const Vec2& point : profile) section.push_back(origin + right * point.x + up * point.y);
    return section;
}

}  // namespace

Mesh Loft(const std::vector<Section>& sections, const LoftOptions& options) {
    const auto isUnfit = [&](const Section& section) {
        return section.size() < 2 || section.size() != sections[0].size();
    };
    if (sections.size() < 2 || std::ranges::any_of(sections, isUnfit)) {
        throw std::invalid_argument("A loft needs two or more sections with the same number of points, at least two");
    }
    Mesh mesh = Skin(sections, options);
    if (options.hasCaps) {
        MeshBuilder capped;
        capped.Add(mesh);
        // Seen from before the first section, its points run clockwise, so this cap faces out; the
        // last one needs the reverse order to do the same.
        capped.Polygon(sections.front());
        capped.Polygon(Section(sections.back().rbegin(), sections.back().rend()));
        mesh = capped.Take();
    }
    // Must come after the caps, which it shades too. It also drops the faces that coinciding
    // points have collapsed.
    return Smoothed(std::move(mesh), options.creaseAngle);
}

Mesh Grid(int columns, int rows, const std::function<Vec3(Vec2)>& pointAt, const LoftOptions& options) {
    std::vector<Section> sections(std::size_t(rows + (options.along == Ends::Open)));
    for (std::size_t row = 0; row < sections.size(); ++row) {
        // A closed direction leaves out the point at 1, which would repeat the one at 0.
        for (int column = 0; column < columns + (options.around == Ends::Open); ++column) {
            sections[row].push_back(pointAt(Vec2(column, row) / Vec2(columns, rows)));
        }
    }
    return Loft(sections, options);
}

Mesh Sweep(const Outline& profile, const std::vector<Vec3>& path, const LoftOptions& options, Vec3 up) {
    constexpr float kLongestMitre = 3;
    const std::size_t count = path.size();
    const bool isLoop = options.along == Ends::Closed;
    std::vector<Section> sections;
    for (std::size_t i = 0; i < count; ++i) {
        // An open end has one neighbour, so the missing direction is zero and `forward` follows
        // the other.
        const Vec3 in = isLoop || i > 0 ? Normalized(path[i] - path[(i + count - 1) % count]) : Vec3(0);
        const Vec3 out = isLoop || i + 1 < count ? Normalized(path[(i + 1) % count] - path[i]) : Vec3(0);
        const Vec3 forward = Normalized(in + out), right = Normalized(Cross(up, forward));
        const Vec3 bend = in == Vec3(0) || out == Vec3(0) ? Vec3(0) : Normalized(out - in);
        // Widens a corner's section by 1 / cos of half the turn, so that the sides keep their
        // width: a right angle gives 1 / 0.707 - 1 = 0.414 extra along `bend`. The limit of 3
        // stops sharp turns from making long spikes. At an open end the zero `bend` cancels
        // whatever comes out here.
        const float stretch = 1 / std::max(Dot(forward, in), 1 / kLongestMitre) - 1;
        const auto mitred = [&](Vec3 axis) { return axis + bend * (Dot(axis, bend) * stretch); };
        sections.push_back(Placed(profile, path[i], mitred(right), mitred(Cross(forward, right))));
    }
    return Loft(sections, options);
}

Mesh Lathe(const Outline& profile, int segments, float creaseAngle) {
    std::vector<Section> sections;
    for (const Vec2& direction : Circle(1, segments)) {
        sections.push_back(Placed(profile, {}, {direction.y, 0, direction.x}, kUp));
    }
    Mesh mesh = Loft(sections, {.along = Ends::Closed, .creaseAngle = creaseAngle});
    // Loft's u ran down the profile and its v round the axis. Swapped, and with u flipped, the top
    // of the profile, where u was 0, gets v = 1.
    for (Vertex& vertex : mesh.vertices) vertex.uv = {vertex.uv.y, 1 - vertex.uv.x};
    return mesh;
}

Mesh Extrude(Outline outline, float depth, float creaseAngle) {
    // The skin and the caps face outwards for a clockwise outline.
    if (!IsClockwise(outline)) std::ranges::reverse(outline);
    return Sweep(outline, {{0, 0, -depth / 2}, {0, 0, depth / 2}},
                 {.around = Ends::Closed, .hasCaps = true, .creaseAngle = creaseAngle});
}

}  // namespace polvera::art
