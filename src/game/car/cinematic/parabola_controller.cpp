#include "game/car/cinematic/parabola_controller.h"

#include "engine/core/time.h"

namespace polvera {
namespace {

/// Samples an arc is measured at; enough for a camera's path to keep its speed to within a per cent.
constexpr int kSamples = 32;

}  // namespace

Vec3 ParabolaController::PointOnArc(Vec3 a, Vec3 b, Vec3 c, float t) {
    // Through the three points at t = 0, 0.5 and 1.
    return a * (2 * (t - 0.5f) * (t - 1)) + b * (-4 * t * (t - 1)) + c * (2 * t * (t - 0.5f));
}

void ParabolaController::StartFollow(const Transform& root, float speed) {
    std::vector<Vec3> points;
    for (const SceneObject* child : root.object.Children()) points.push_back(child->transform.Position());
    arcs.clear();
    arcIndex = 0;
    travelled = 0;
    metresPerSecond = speed > 0 ? speed : 1;
    if (points.empty()) return;
    transform.SetPosition(points.front());
    // A path of two points, or an even tail, ends in an arc whose middle is halfway along its last stretch.
    for (std::size_t i = 0; i + 1 < points.size(); i += 2) {
        const Vec3 a = points[i];
        const Vec3 c = i + 2 < points.size() ? points[i + 2] : points[i + 1];
        const Vec3 b = i + 2 < points.size() ? points[i + 1] : Lerp(a, c, 0.5f);
        Arc arc{a, b, c, {0}};
        for (int s = 1; s <= kSamples; ++s) {
            const float t0 = float(s - 1) / kSamples, t1 = float(s) / kSamples;
            arc.lengths.push_back(arc.lengths.back() + Distance(PointOnArc(a, b, c, t0), PointOnArc(a, b, c, t1)));
        }
        arcs.push_back(std::move(arc));
    }
    SetEnabled(!arcs.empty());
}

Vec3 ParabolaController::PointAt(const Arc& arc, float metres) const {
    const auto after = std::ranges::upper_bound(arc.lengths, metres);
    if (after == arc.lengths.end()) return arc.c;
    const std::size_t s = std::size_t(after - arc.lengths.begin());
    const float from = arc.lengths[s - 1], to = arc.lengths[s];
    const float t = (float(s - 1) + (to > from ? (metres - from) / (to - from) : 0)) / kSamples;
    return PointOnArc(arc.a, arc.b, arc.c, t);
}

void ParabolaController::OnFrame() {
    if (arcIndex >= arcs.size()) {
        SetEnabled(false);
        return;
    }
    travelled += metresPerSecond * Time::Delta();
    while (arcIndex < arcs.size() && travelled >= arcs[arcIndex].lengths.back()) {
        travelled -= arcs[arcIndex].lengths.back();
        ++arcIndex;
    }
    if (arcIndex >= arcs.size()) {
        transform.SetPosition(arcs.back().c);
        SetEnabled(false);
        return;
    }
    transform.SetPosition(PointAt(arcs[arcIndex], travelled));
}

}  // namespace polvera
