#include "art/track/layout.h"

#include <map>
#include <memory>

#include "engine/core/assets.h"
#include "engine/core/per_run.h"

namespace polvera::art {
namespace {

/// Metres between samples of the centre line.
constexpr float kSampleSpacing = 2;
/// Samples each way of the moving average, applied twice, that eases in a change of width, banking or wall: about
/// 24 m in all, centred where the segment changes.
constexpr int kEasingReach = 3;
/// Metres of error in where the last segment ends that are spread over the lap; beyond it the layout is faulty.
constexpr float kLargestGap = 5;
/// A wall stands no farther into a bend than this share of the bend's radius, so that it never folds over itself.
constexpr float kInnerWallReach = 0.6f;

/// Read once a run, as the assets folder may differ from one run to the next.
PerRun<std::map<std::string, std::unique_ptr<TrackLayout>, std::less<>>> layouts;

struct Segment {
    float length = 0;
    /// Radians; positive turns right. 0 for a straight.
    float turn = 0;
    float width = 0;
    float bank = 0;
    float rise = 0;
};

std::vector<Segment> ReadSegments(const DataNode& data, float width) {
    std::vector<Segment> segments;
    for (const DataNode& item : data["segments"].Items()) {
        item.AllowOnly({"straight", "radius", "angle", "width", "bank", "rise"});
        Segment segment{
            .width = item.Get("width", width), .bank = item.Get("bank", 0.0f), .rise = item.Get("rise", 0.0f)};
        if (item.Has("straight")) {
            segment.length = item["straight"].As<float>();
        } else {
            const auto radius = item["radius"].As<float>();
            if (radius <= 0) item["radius"].Fail("must be above 0");
            segment.turn = Radians(item["angle"].As<float>());
            segment.length = radius * std::abs(segment.turn);
        }
        if (segment.length <= 0) item.Fail("has no length");
        if (segment.width < 4) item["width"].Fail("is too narrow to drive");
        segments.push_back(segment);
    }
    if (segments.empty()) data["segments"].Fail("is empty");
    return segments;
}

/// A moving average over the closed loop, `reach` samples each way.
void Smooth(std::vector<float>& values, int reach) {
    const auto count = int(values.size());
    std::vector<float> smoothed(values.size());
    for (int i = 0; i < count; ++i) {
        float sum = 0;
        for (int j = -reach; j <= reach; ++j) sum += values[std::size_t((i + j + count) % count)];
        smoothed[std::size_t(i)] = sum / float(2 * reach + 1);
    }
    values = std::move(smoothed);
}

struct Sample {
    Vec2 ground;  // x, z
    float height = 0;
    float heading = 0;  // radians from +z towards +x
    std::size_t segment = 0;
};

/// Walks the segments from the start, each sample holding its segment's own values.
std::vector<Sample> Walk(const std::vector<Segment>& segments, Vec2 start, float heading) {
    std::vector<Sample> samples;
    Vec2 ground = start;
    float height = 0;
    for (std::size_t index = 0; index < segments.size(); ++index) {
        const Segment& segment = segments[index];
        const int steps = std::max(1, int(std::round(segment.length / kSampleSpacing)));
        const float step = segment.length / float(steps), turnStep = segment.turn / float(steps);
        for (int i = 0; i < steps; ++i) {
            const float t = float(i) / float(steps);
            samples.push_back({ground, height + segment.rise * SmoothStep(0, 1, t), heading, index});
            // The chord of each small arc, taken at its middle heading, keeps the arc's radius exact.
            const float chord = turnStep == 0 ? step : 2 * step / turnStep * std::sin(turnStep / 2);
            const float middle = heading + turnStep / 2;
            ground += Vec2(std::sin(middle), std::cos(middle)) * chord;
            heading += turnStep;
        }
        height += segment.rise;
    }
    samples.push_back({ground, height, heading, segments.size()});
    return samples;
}

/// Checks that the walk comes round to where it began, and spreads what is left of the gap, and of any climb that does
/// not come back down, evenly round the lap. Leaves out the end, which is the start again.
void Close(std::vector<Sample>& samples, const DataNode& data) {
    const Sample end = samples.back();
    samples.pop_back();
    if (std::abs(std::abs(Degrees(end.heading - samples[0].heading)) - 360) > 0.5f)
        data["segments"].Fail("must turn once round, by 360 degrees in all");
    const Vec2 gap = end.ground - samples[0].ground;
    if (Length(gap) > kLargestGap)
        data["segments"].Fail(fmt::format("end {:.1f} m from where they start", Length(gap)));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float share = float(i) / float(samples.size());
        samples[i].ground -= gap * share;
        samples[i].height -= (end.height - samples[0].height) * share;
    }
}

std::vector<TrackPoint> Points(const std::vector<Sample>& samples, const std::vector<Segment>& segments, float base) {
    const std::size_t count = samples.size();
    std::vector<float> widths(count), banks(count);
    std::vector<TrackPoint> points(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Segment& segment = segments[samples[i].segment];
        widths[i] = segment.width;
        banks[i] = segment.bank;
        points[i].position = {samples[i].ground.x, base + samples[i].height, samples[i].ground.y};
        points[i].curvature = segment.turn / segment.length;
    }
    for (int pass = 0; pass < 2; ++pass) Smooth(widths, kEasingReach), Smooth(banks, kEasingReach);
    for (std::size_t i = 0; i < count; ++i) points[i].width = widths[i], points[i].bank = banks[i];
    return points;
}

/// Directions, banking included, and distances along the lap. Answers with the lap's length.
float Frame(std::vector<TrackPoint>& points) {
    const std::size_t count = points.size();
    float distance = 0;
    for (std::size_t i = 0; i < count; ++i) {
        TrackPoint& point = points[i];
        const Vec3 next = points[(i + 1) % count].position;
        point.forward = Normalized(next - points[(i + count - 1) % count].position);
        const float bank = Radians(point.bank);
        point.right = Normalized(ProjectOnPlane(point.Level() * std::cos(bank) - kUp * std::sin(bank), point.forward));
        point.up = Normalized(Cross(point.forward, point.right));
        point.distance = distance;
        distance += Distance(point.position, next);
    }
    return distance;
}

/// Walls `runoff` beyond the road's edges, drawn in where a bend is too tight for them to stand so far inside it.
void PlaceWalls(std::vector<TrackPoint>& points, float runoff) {
    const std::size_t count = points.size();
    std::vector<float> lefts(count), rights(count);
    for (std::size_t i = 0; i < count; ++i) {
        const TrackPoint& point = points[i];
        const float half = point.width / 2, wall = half + runoff;
        const float inner = std::max(half + 1, kInnerWallReach / std::max(std::abs(point.curvature), 1e-4f));
        lefts[i] = point.curvature < 0 ? std::min(wall, inner) : wall;
        rights[i] = point.curvature > 0 ? std::min(wall, inner) : wall;
    }
    std::vector<float> smoothLefts = lefts, smoothRights = rights;
    for (int pass = 0; pass < 2; ++pass) Smooth(smoothLefts, kEasingReach), Smooth(smoothRights, kEasingReach);
    for (std::size_t i = 0; i < count; ++i) {
        // Smoothing only ever draws a wall nearer, never into the road.
        const float closest = points[i].width / 2 + 1;
        points[i].wallLeft = std::max(closest, std::min(smoothLefts[i], lefts[i]));
        points[i].wallRight = std::max(closest, std::min(smoothRights[i], rights[i]));
    }
}

}  // namespace

TrackLayout TrackLayout::FromData(const DataNode& data) {
    data.AllowOnly({"world", "width", "runoff", "start", "heading", "segments", "checkpoints", "spawnBehind", "scenery",
                    "props", "arena"});
    TrackLayout layout;
    layout.world = data["world"].As<std::string>();
    layout.isArena = data.Get("arena", false);
    layout.scenery = data.Find("scenery");
    const Vec3 start = data.Get("start", Vec3{});
    const std::vector<Segment> segments = ReadSegments(data, data.Get("width", 16.0f));
    for (const Segment& segment : segments) layout.kilometres += segment.length / 1000;

    std::vector<Sample> samples = Walk(segments, {start.x, start.z}, Radians(data.Get("heading", 0.0f)));
    Close(samples, data);
    layout.points = Points(samples, segments, start.y);
    layout.length = Frame(layout.points);
    PlaceWalls(layout.points, data.Get("runoff", 6.0f));
    layout.Derive(data);
    return layout;
}

const TrackLayout& TrackLayout::Get(std::string_view name) {
    auto found = layouts->find(name);
    if (found == layouts->end()) {
        auto layout = std::make_unique<TrackLayout>(FromData(Assets::ReadData(fmt::format("layouts/{}.json", name))));
        layout->name = name;
        found = layouts->emplace(std::string(name), std::move(layout)).first;
    }
    return *found->second;
}

TrackPoint TrackLayout::PointAt(float distance) const {
    distance = Wrap(distance, length);
    const auto after = std::upper_bound(points.begin(), points.end(), distance,
                                        [](float wanted, const TrackPoint& point) { return wanted < point.distance; });
    const TrackPoint& from = *(after - 1);
    const TrackPoint& to = after == points.end() ? points.front() : *after;
    const float toDistance = after == points.end() ? length : to.distance;
    const float t = (distance - from.distance) / std::max(toDistance - from.distance, 1e-6f);
    TrackPoint point = from;
    point.position = Lerp(from.position, to.position, t);
    point.forward = Normalized(Lerp(from.forward, to.forward, t));
    point.right = Normalized(Lerp(from.right, to.right, t));
    point.up = Normalized(Lerp(from.up, to.up, t));
    point.distance = distance;
    point.width = Lerp(from.width, to.width, t);
    point.bank = Lerp(from.bank, to.bank, t);
    point.wallLeft = Lerp(from.wallLeft, to.wallLeft, t);
    point.wallRight = Lerp(from.wallRight, to.wallRight, t);
    return point;
}

std::size_t TrackLayout::NearestIndex(Vec3 position) const {
    std::size_t nearest = 0;
    float best = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec3 apart = points[i].position - position;
        const float squared = apart.x * apart.x + apart.z * apart.z;
        if (squared < best) best = squared, nearest = i;
    }
    return nearest;
}

float TrackLayout::ClearanceAt(Vec3 position) const {
    const TrackPoint& point = points[NearestIndex(position)];
    const Vec3 apart = position - point.position;
    const float across = Dot(Vec3(apart.x, 0, apart.z), point.Level());
    const float distance = std::sqrt(apart.x * apart.x + apart.z * apart.z);
    return distance - (across < 0 ? point.wallLeft : point.wallRight);
}

}  // namespace polvera::art
