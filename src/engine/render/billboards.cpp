#include "engine/render/billboards.h"

namespace polvera {
namespace {

constexpr std::uint32_t kCorners = 8;
/// The octagon's share of the square round its circle.
constexpr float kOctagonShare = 0.7072f;
constexpr float kFaintest = 1 / 255.0f;
/// Any denser, and the few that are left of a cloud would show as separate balls.
constexpr float kMostThickening = 2.5f;

}  // namespace

Billboards::Billboards(const Viewpoint& viewpoint, float nearFade)
    : viewpoint(viewpoint), nearFade(nearFade), forward(viewpoint.rotation * kForward) {
    // Level whatever the camera's roll, so that the ground always cuts straight across the bottom.
    right = Normalized(Cross(kUp, forward));
    if (right == Vec3(0)) right = viewpoint.rotation * kRight;
    up = Cross(forward, right);
}

void Billboards::Add(const Billboard& billboard) {
    const Vec3 inView = Inverse(viewpoint.rotation) * (billboard.center - viewpoint.position);
    if (inView.z <= nearFade || billboard.clearance <= -billboard.radius * up.y) return;
    const Vec2 halfView = Vec2(viewpoint.aspect, 1) * (viewpoint.HeightAt(inView.z) / 2);
    const Rect view{-halfView, halfView};
    const Rect shown = view.Intersection({Vec2(inView) - billboard.radius, Vec2(inView) + billboard.radius});
    if (shown.IsEmpty()) return;

    const float area = std::min(shown.Width() * shown.Height(), kOctagonShare * Square(2 * billboard.radius));
    Seen entry{billboard, inView.z, area / (view.Width() * view.Height())};
    if (nearFade > 0) entry.color.a *= SmoothStep(nearFade, 2 * nearFade, inView.z);
    if (entry.color.a >= kFaintest) seen.push_back(entry);
}

void Billboards::ThinTo(float screens) {
    float total = 0;
    for (const Seen& each : seen) total += each.coverage;
    if (total <= screens) return;

    // Large ones go first, so that a cloud round the camera takes nothing from a rival's smoke in the distance.
    const auto burden = [](const Seen& each) { return each.rank * std::sqrt(each.coverage); };
    std::ranges::sort(seen, {}, burden);
    auto firstDropped = seen.begin();
    for (float filled = 0; firstDropped + 1 != seen.end() && filled + firstDropped->coverage <= screens;) {
        filled += firstDropped++->coverage;
    }
    const float limit = burden(*firstDropped);
    seen.erase(firstDropped, seen.end());

    // Those next in line fade, and the more widely the greater the excess, so that none pops in or out.
    const float fadeFrom = limit * Lerp(0.99f, 0.7f, total / screens - 1);
    for (Seen& each : seen) {
        const float standsFor = Clamp(std::sqrt(each.coverage) / limit, 1, kMostThickening);
        each.color.a =
            (1 - std::pow(1 - Clamp01(each.color.a), standsFor)) * InverseLerp(limit, fadeFrom, burden(each));
    }
}

const Mesh* Billboards::Build(Mesh& mesh) {
    std::ranges::stable_sort(seen, std::greater{}, &Seen::depth);
    mesh.vertices.clear();
    mesh.parts.resize(1);
    mesh.parts[0].clear();
    for (const Seen& each : seen) AddFan(each, mesh);
    mesh.MarkChanged();
    return seen.empty() ? nullptr : &mesh;
}

void Billboards::AddFan(const Billboard& billboard, Mesh& mesh) const {
    const float sine = std::sin(Radians(billboard.rotation)), cosine = std::cos(Radians(billboard.rotation));
    const auto addVertex = [&](Vec2 point) {  // in the unit circle
        const Vec3 outwards = right * point.x + up * point.y;
        const Vec2 turned{point.x * cosine - point.y * sine, point.x * sine + point.y * cosine};
        const float height = billboard.clearance / billboard.radius + outwards.y;  // in radii
        const float opacity = billboard.color.a * Clamp01(height * 2);
        mesh.vertices.push_back({billboard.center + outwards * billboard.radius,
                                 Normalized(outwards - forward * (1.2f - LengthSquared(point))),
                                 billboard.uv.Center() + turned * billboard.uv.Size() / 2.0f,
                                 Pixel::From(billboard.color.WithAlpha(opacity))});
    };

    // The corners spread over the arc that is above the ground, so the edge that closes it lies exactly on the ground.
    const float groundLevel = Clamp(-billboard.clearance / (billboard.radius * std::max(up.y, 1e-3f)), -1, 1);
    const float reach = std::min(std::acos(groundLevel), kPi - kPi / kCorners);
    const auto hub = std::uint32_t(mesh.vertices.size());
    addVertex({0, (1 + groundLevel) / 2});
    for (std::uint32_t i = 0; i < kCorners; ++i) {
        const float angle = Lerp(-reach, reach, float(i) / (kCorners - 1));
        addVertex({std::sin(angle), std::cos(angle)});
        mesh.parts[0].insert(mesh.parts[0].end(), {hub, hub + 1 + i, hub + 1 + (i + 1) % kCorners});
    }
}

}  // namespace polvera
