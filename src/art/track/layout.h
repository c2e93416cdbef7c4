#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data_node.h"
#include "engine/core/math.h"

// A circuit from its data: the centre line and everything that is laid out along it. A layout lives in
// assets/layouts/NAME.json as a list of straights and arcs; everything here follows from that.
namespace polvera::art {

/// One sample of the centre line. The road's surface at `offset` metres to the right is position + right * offset.
struct TrackPoint {
    Vec3 position;
    /// Unit, along the direction of travel.
    Vec3 forward;
    /// Unit, across the road surface, banking included.
    Vec3 right;
    /// Unit, the road surface's normal.
    Vec3 up;
    /// Metres from the finish line along the centre line.
    float distance = 0;
    /// Metres, kerb to kerb.
    float width = 16;
    /// Degrees; positive lowers the right-hand edge.
    float bank = 0;
    /// 1/m in the ground plane; positive turns right.
    float curvature = 0;
    /// Metres from the centre line to the face of the wall on each side, both positive.
    float wallLeft = 14;
    float wallRight = 14;

    Vec3 At(float offset) const { return position + right * offset; }
    /// Right, in the ground plane.
    Vec3 Level() const { return Normalized(Vec3(forward.z, 0, -forward.x)); }
};

/// A gate across the road that faces along it.
struct TrackGate {
    Vec3 position;
    Quat rotation;
    /// Metres across, more than the road's width.
    float width = 0;
    float distance = 0;
};

/// A box in world space.
struct TrackVolume {
    Vec3 center;
    Quat rotation;
    Vec3 size;
};

/// A slalom gate's pole, on the road, facing along it. A car is to pass it with the pole on its left.
struct SlalomGatePlacement {
    Vec3 position;
    Quat rotation;
    /// Metres from the pole to the face of the wall on its left and on its right, across the road.
    float leftReach = 0;
    float rightReach = 0;
    float distance = 0;
    /// Metres right of the centre line.
    float offset = 0;
};

struct DrivingPoint {
    Vec3 position;
    /// Metres right of the centre line.
    float offset = 0;
    /// m/s that a drifting car can carry here.
    float speed = 0;
};

struct Pose {
    Vec3 position;
    Quat rotation;
};

/// A camera's flight: it passes through the points, in order, and looks at `target`.
struct CameraShot {
    std::vector<Vec3> path;
    Vec3 target;
};

class TrackLayout {
public:
    /// Reads assets/layouts/NAME.json once; later calls share it. Throws FatalError on a faulty file.
    static const TrackLayout& Get(std::string_view name);
    /// From a document, for tests.
    static TrackLayout FromData(const DataNode& data);

    std::string name;
    /// Names the scenery rules in `scenery`.
    std::string world;
    /// An open paved pad round an island rather than a road: as wide as it likes, with bends to match.
    bool isArena = false;
    /// Absent when the file has none.
    std::optional<DataNode> scenery;

    /// Closed: the last point runs into the first. About 2 m apart.
    std::vector<TrackPoint> points;
    /// Metres round the sampled centre line, climbs included.
    float length = 0;
    /// The lap as its straights and arcs add up, in km: what the tables and the clock use.
    float kilometres = 0;

    /// The centre line at a distance along it, wrapped into the lap and interpolated.
    TrackPoint PointAt(float distance) const;
    /// The index of the sample nearest to a point in the ground plane.
    std::size_t NearestIndex(Vec3 position) const;
    /// Metres in the ground plane from a point outside the walls to the nearest wall; negative inside them.
    float ClearanceAt(Vec3 position) const;

    /// In driving order; the last one is the finish line.
    std::vector<TrackGate> checkpoints;
    TrackGate finish;
    /// Where the car is put, facing along the road, and how far into the lap that is.
    Pose spawn;
    float spawnDistance = 0;
    /// A little ahead of the spawn point, spanning the road.
    TrackVolume starter;
    /// Trigger volumes along the faces of the walls, on both sides.
    std::vector<TrackVolume> edgeZones;
    /// The props of the race types, each in the order a car meets them. The flags are at most kMostFlags.
    std::vector<SlalomGatePlacement> slalomGates;
    std::vector<Pose> cones;
    /// Spans the road where the last bend before the finish is well under way: a drift must be going through it, and
    /// must last to the line.
    TrackGate driftGate;
    std::vector<Pose> flags;
    static constexpr std::size_t kMostFlags = 30;

    /// A smooth line through the corners, a sample for each centre line sample.
    std::vector<DrivingPoint> drivingLine;
    /// Looking at the start line.
    std::vector<CameraShot> shots;
    /// The centre line seen from above: x and z, about 10 m apart, closed.
    std::vector<Vec2> mapSketch;

private:
    void Derive(const DataNode& data);
    void PlaceProps(const DataNode& data);
};

}  // namespace polvera::art
