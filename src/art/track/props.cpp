#include "art/track/layout.h"

namespace polvera::art {
namespace {

/// Metres of road after the start and before the finish that are kept clear of props.
constexpr float kClearOfStart = 40;
/// Metres between the props of each kind, unless the layout says otherwise.
constexpr float kGateSpacing = 42;
constexpr float kConeSpacing = 40;
constexpr float kFlagSpacing = 60;
/// A slalom's line swings this share of the road's half width either side of the middle, and passes a pole this many
/// metres to its right.
constexpr float kSlalomSwing = 0.4f;
constexpr float kPolePass = 2.6f;
/// A cone sits this far either side of the driving line, in turn, so that the car has to go for it.
constexpr float kConeStagger = 0;
/// Metres before and after a cone that are clear of tight bends.
constexpr float kConeClear = 6;
/// 1/m: the bends that are too tight for that.
constexpr float kTightBend = 1.0f / 42;
/// Flags stand this share of the way from the middle of the road to a point this far from its edge.
constexpr float kFlagSwing = 0.6f;
constexpr float kFlagEdge = 3.5f;
/// 1/m: a bend at least this tight holds a drift; the drift gate stands this far into one.
constexpr float kDriftBend = 1.0f / 70;
constexpr float kIntoTheBend = 12;

float LineOffsetAt(const TrackLayout& layout, float distance) {
    const std::size_t index = layout.NearestIndex(layout.PointAt(distance).position);
    return layout.drivingLine[index].offset;
}

/// Evenly spaced distances through the part of the lap that props may use.
std::vector<float> Stations(const TrackLayout& layout, float spacing, std::size_t most = 1000) {
    const float room = layout.length - 2 * kClearOfStart;
    const auto count = std::min(most, std::size_t(std::max(1.0f, std::floor(room / spacing) + 1)));
    const float step = count > 1 ? room / float(count - 1) : 0;
    std::vector<float> stations;
    for (std::size_t i = 0; i < count; ++i) stations.push_back(kClearOfStart + step * float(i));
    return stations;
}

Pose OnRoad(const TrackPoint& point, float offset) {
    return {point.At(offset), LookRotation(point.forward, point.up)};
}

}  // namespace

void TrackLayout::PlaceProps(const DataNode& data) {
    const std::optional<DataNode> given = data.Find("props");
    if (given) given->AllowOnly({"gateSpacing", "coneSpacing", "flagSpacing"});
    const auto spacing = [&](const char* name, float fallback) {
        return given ? given->Get(name, fallback) : fallback;
    };

    int side = -1;
    for (const float distance : Stations(*this, spacing("gateSpacing", kGateSpacing))) {
        const TrackPoint point = PointAt(distance);
        const float half = point.width / 2;
        const float pass = side * kSlalomSwing * half;
        const float pole = Clamp(pass - kPolePass, -half + 1, half - 1);
        const Pose pose = OnRoad(point, pole);
        slalomGates.push_back(
            {pose.position, pose.rotation, point.wallLeft + pole, point.wallRight - pole, distance, pole});
        side = -side;
    }

    // On the straights and the open bends, where a car can be put where it means to go; one a station, staggered.
    side = -1;
    for (const float distance : Stations(*this, spacing("coneSpacing", kConeSpacing))) {
        const auto isBend = [&](float at) { return std::abs(PointAt(at).curvature) >= kTightBend; };
        if (isBend(distance - kConeClear) || isBend(distance) || isBend(distance + kConeClear)) continue;
        const TrackPoint point = PointAt(distance);
        const float offset =
            Clamp(LineOffsetAt(*this, distance) + side * kConeStagger, -point.width / 2 + 1.5f, point.width / 2 - 1.5f);
        cones.push_back(OnRoad(point, offset));
        side = -side;
    }

    // The drift asked for at the gate has to last to the line, so the gate stands in the last bend that holds one.
    float gateAt = length - kClearOfStart;
    const auto holdsADrift = [&](float at) { return std::abs(PointAt(at).curvature) >= kDriftBend; };
    for (float distance = length - kClearOfStart - kIntoTheBend; distance > kClearOfStart; distance -= 2) {
        if (!holdsADrift(distance)) continue;
        while (distance - 2 > kClearOfStart && holdsADrift(distance - 2)) distance -= 2;
        gateAt = distance + kIntoTheBend;
        break;
    }
    const TrackPoint gatePoint = PointAt(gateAt);
    driftGate = {gatePoint.position, LookRotation(gatePoint.forward, gatePoint.up),
                 gatePoint.wallLeft + gatePoint.wallRight, gateAt};

    side = 1;
    for (const float distance : Stations(*this, spacing("flagSpacing", kFlagSpacing), kMostFlags)) {
        const TrackPoint point = PointAt(distance);
        const float reach = std::max(0.0f, point.width / 2 - kFlagEdge) * kFlagSwing;
        flags.push_back(OnRoad(point, side * reach));
        side = -side;
    }
}

}  // namespace polvera::art
