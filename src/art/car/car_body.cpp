#include "art/car/car_body.h"

#include "art/car/car_shape.h"
#include "art/mesh/finish.h"
#include "art/mesh/mesh_builder.h"

namespace polvera::art {
namespace {

constexpr float kShellSpacing = 0.16f;
constexpr float kCabinSpacing = 0.09f;
/// The hull samples the glasshouse more finely than it is drawn.
constexpr float kHullCabinSpacing = 0.075f;
/// The glasshouse's foot sinks this far into the shell, so that no seam shows.
constexpr float kCabinSink = 0.006f;
constexpr int kCabinPoints = 6;
/// The rear window's black frame along its foot, in z.
constexpr float kRearFrame = 0.03f;

std::size_t ShellPartOf(const CarShape& shape, const std::vector<float>& stations, int row, int point) {
    // Faces with either edge in the tub belong to it, its end walls too.
    const bool inTub = shape.Tub(stations[std::size_t(row)]) > 0 || shape.Tub(stations[std::size_t(row + 1)]) > 0;
    if (inTub && point < CarShape::kTopPoints - 1) return kWell;
    return point >= shape.LowerEdgeIndex() ? kWell : kPaint;
}

/// The middle of the roof, and the roof edge's height and half-width, at a station of the glasshouse. Drawn, it closes
/// onto the body at both feet, whether or not the roof's curve comes down to meet it there.
Section CabinSection(const CarShape& shape, float z, bool isDrawn) {
    const CabinDesign& cabin = shape.design.cabin;
    const float footX = shape.CabinFootX(z), footY = shape.TopAt(z, footX) - kCabinSink;
    const bool isFoot = z <= cabin.rearFoot || z >= cabin.windscreenFoot;
    const float height = isDrawn && isFoot ? 0 : std::max(0.0f, cabin.roof.At(z) - footY);
    const float grown = Clamp01(height / 0.35f);
    const float roofY = footY + height;
    const float edgeX = footX - cabin.tumblehome * grown;
    const float edgeY = roofY - (cabin.roofCrown + 0.025f) * grown;
    if (isDrawn && isFoot) {
        // Laid on the body's top from the middle to the foot of the side glass.
        Section onTop;
        for (const float x : {0.0f, 0.5f * footX, footX - 0.07f, footX - 0.001f, footX - 0.0005f, footX}) {
            onTop.push_back({x, shape.TopAt(z, x) - kCabinSink, z});
        }
        return onTop;
    }
    return {{0, roofY, z},
            {0.5f * edgeX, roofY - cabin.roofCrown * 0.3f * grown, z},
            {edgeX - 0.07f * grown, roofY - cabin.roofCrown * grown, z},
            {edgeX, edgeY, z},
            {Lerp(edgeX, footX, 0.5f) + 0.012f * grown, Lerp(edgeY, footY, 0.5f), z},
            {footX, footY, z}};
}

std::vector<float> CabinStations(const CabinDesign& cabin, float spacing) {
    std::vector<float> stations{cabin.windscreenTop,
                                cabin.rearTop,
                                cabin.sideGlassRear,
                                cabin.bPillar - cabin.bPillarWidth / 2,
                                cabin.bPillar + cabin.bPillarWidth / 2,
                                cabin.windscreenTop - 0.03f,
                                cabin.rearFoot + kRearFrame};
    if (cabin.cPillar != 0) {
        stations.push_back(cabin.cPillar - cabin.bPillarWidth / 2);
        stations.push_back(cabin.cPillar + cabin.bPillarWidth / 2);
    }
    const int count = int(std::ceil((cabin.windscreenFoot - cabin.rearFoot) / spacing));
    for (int i = 0; i <= count; ++i) stations.push_back(Lerp(cabin.rearFoot, cabin.windscreenFoot, float(i) / count));
    std::ranges::sort(stations);
    std::vector<float> kept;
    for (const float z : stations) {
        if (kept.empty() || z - kept.back() > 0.01f) kept.push_back(z);
    }
    kept.back() = cabin.windscreenFoot;
    return kept;
}

/// The black sail that carries the mirror fills the door glass's front corner up to this far behind the mirror.
constexpr float kMirrorSail = 0.07f;

std::size_t CabinPartOf(const CarDesign& design, float z, int point) {
    const CabinDesign& cabin = design.cabin;
    if (point < 2 && z < cabin.rearFoot + kRearFrame) return kTrim;
    if (point < 2) return z > cabin.windscreenTop || z < cabin.rearTop || cabin.glassRoof ? kGlass : kPaint;
    if (point == 2) return kPaint;
    if (std::abs(z - cabin.bPillar) < cabin.bPillarWidth / 2) return kTrim;
    if (cabin.cPillar != 0 && std::abs(z - cabin.cPillar) < cabin.bPillarWidth / 2) return kTrim;
    if (z <= cabin.sideGlassRear || z >= cabin.windscreenFoot - 0.05f) return kPaint;
    return z > design.mirror - kMirrorSail ? kTrim : kGlass;
}

/// Faces of a finished half are turned to the outside, whichever way the sections ran.
Mesh Mirrored(Mesh half, float creaseAngle) {
    return Smoothed(WithMirrorImage(half), creaseAngle);
}

}  // namespace

Mesh CarShell(const CarDesign& design) {
    const CarShape shape(design);
    const std::vector<float> stations = shape.Stations(kShellSpacing);
    std::vector<Section> sections;
    for (const float z : stations) sections.push_back(shape.HalfSection(z));
    Mesh half = Loft(sections, {.hasCaps = true, .creaseAngle = 50, .partOf = [&](int row, int point) {
                                    return ShellPartOf(shape, stations, row, point);
                                }});
    half.parts.resize(kPartCount);
    return Mirrored(std::move(half), 50);
}

Mesh CarGlasshouse(const CarDesign& design) {
    const CarShape shape(design);
    const std::vector<float> stations = CabinStations(design.cabin, kCabinSpacing);
    std::vector<Section> sections;
    for (const float z : stations) sections.push_back(CabinSection(shape, z, true));
    Mesh half = Loft(sections, {.creaseAngle = 35, .partOf = [&](int row, int point) {
                                    const float z =
                                        0.5f * (stations[std::size_t(row)] + stations[std::size_t(row + 1)]);
                                    return CabinPartOf(design, z, point);
                                }});
    half.parts.resize(kPartCount);
    return Mirrored(std::move(half), 35);
}

Mesh CarBody(const CarDesign& design) {
    MeshBuilder body;
    body.Add(CarShell(design));
    body.Add(CarGlasshouse(design));
    body.Add(CarDetails(design));
    body.Add(CarCockpit(design));
    Mesh mesh = body.Take();
    mesh.parts.resize(kPartCount);
    return mesh;
}

std::vector<Vec3> CarHullPoints(const CarDesign& design) {
    const CarShape shape(design);
    std::vector<Vec3> points;
    const auto addBoth = [&](Vec3 point) {
        points.push_back(point);
        if (point.x > 0) points.push_back({-point.x, point.y, point.z});
    };
    constexpr int kStations = 14;
    for (int i = 0; i <= kStations; ++i) {
        const float z = Lerp(shape.Rear(), shape.Front(), float(i) / kStations);
        const Section section = shape.HalfSection(z);
        addBoth({0, shape.TopAt(z, 0), z});
        for (int k = CarShape::kTopPoints; k <= shape.LowerEdgeIndex(); ++k) addBoth(section[std::size_t(k)]);
        addBoth(section.back());
    }
    for (const float z : CabinStations(design.cabin, kHullCabinSpacing)) {
        const Section section = CabinSection(shape, z, false);
        for (const int k : {0, 3}) addBoth(section[std::size_t(k)]);
    }
    // The bumpers stand proud of the shell's ends, and are what meets a wall first.
    for (const auto& [bumper, end] :
         {std::pair{design.frontBumper, shape.Front()}, {design.rearBumper, shape.Rear()}}) {
        const float reach = end + (end > 0 ? 1.0f : -1.0f) * bumper.y * 0.85f, x = shape.HalfWidth(end) - 0.05f;
        for (const float dy : {-0.06f, 0.06f}) addBoth({x * 0.96f, bumper.x + dy, reach});
    }
    return points;
}

CarPoints CarPointsOf(const CarDesign& design) {
    const CarShape shape(design);
    CarPoints points;
    for (int side = 0; side < 2; ++side) {
        const float sign = side == 0 ? -1.0f : 1.0f;
        const Vec2 head = design.headlight.center, tail = design.taillight.center;
        points.headlamps[side] = {sign * head.x, head.y, shape.SkinZ(head.x, head.y, true) + 0.03f};
        points.taillamps[side] = {sign * tail.x, tail.y, shape.SkinZ(tail.x, tail.y, false) - 0.03f};
    }
    for (const float x : design.exhausts) {
        points.exhausts.push_back({x, design.rearBumper.x - 0.12f, shape.Rear() - 0.05f});
    }
    const float seatX = -0.5f * CarShape(design).CabinFootX(design.cabin.bPillar) + 0.02f;
    // Under the roof, but in a low car high enough to see the road over the scuttle, as a driver sits up to.
    constexpr float kUnderRoof = 0.27f, kOverScuttle = 0.13f, kLeastHeadroom = 0.2f;
    const float eyesZ = design.cabin.bPillar + 0.22f, roof = design.cabin.roof.At(design.cabin.bPillar + 0.3f);
    const float scuttle = design.deck.At(design.cabin.windscreenFoot);
    const float eyesY = std::min(std::max(roof - kUnderRoof, scuttle + kOverScuttle), roof - kLeastHeadroom);
    points.driverEyes = {seatX, eyesY, eyesZ};
    // What the chase camera follows: the middle of the car; the camera adds the height of the centre of mass.
    points.lookAt = {0, 0, 0.5f * (shape.Front() + shape.Rear())};
    return points;
}

}  // namespace polvera::art
