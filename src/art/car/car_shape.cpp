#include "art/car/car_shape.h"

namespace polvera::art {
namespace {

/// A superellipse: squarer shoulders than a circle, as arches are cut.
constexpr float kArchRoundness = 2.6f;
/// The floor sits a little above the lower edge, so that the sill shows a lip.
constexpr float kFloorRise = 0.02f;
/// Between the tyre's inner face and the wheel well's inner wall: room for the steepest camber.
constexpr float kWellClearance = 0.09f;
/// Between the tyre and the well, at full bump and round a steered wheel.
constexpr float kWellRoom = 0.03f;
/// The wing's edge is turned up inside the arch, this far in from the skin.
constexpr float kArchLip = 0.012f;
/// The bonnet's or boot's sheet over the well's roof.
constexpr float kSheet = 0.03f;
constexpr float kTubWall = 0.015f;
/// Metres in from each end of the shell.
constexpr float kEndStations[] = {0.01f, 0.025f, 0.045f};

/// The side's inward offsets as a smooth curve over 0..1 down the side.
Profile SideInset(const std::vector<float>& offsets) {
    std::vector<Vec2> points;
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        points.push_back({float(i) / float(offsets.size() - 1), offsets[i]});
    }
    return Profile(std::move(points));
}

}  // namespace

CarShape::CarShape(const CarDesign& design) : design(design), sideInset(SideInset(design.sideShape)) {}

float CarShape::FlareAt(float z, float y) const {
    const ArchDesign& arch = design.arches;
    const float crown = design.wheels.radius * 2 + arch.gap;
    // The flare is a ring round the opening, widest at its lip and gone `flareSpread` away from it, so that the
    // flanks between the arches stay flat.
    // Measured in the opening's own superellipse, on whose edge LowerEdge cuts.
    const float bottom = design.bottom.At(z);
    const float up = std::max(0.0f, y - bottom) / (crown - bottom);
    float flare = 0;
    for (const bool isFront : {true, false}) {
        const float axle = isFront ? design.wheels.frontAxle : design.wheels.rearAxle;
        const float along = std::abs(z - axle) / arch.halfLength;
        const float size = std::pow(std::pow(along, kArchRoundness) + std::pow(up, kArchRoundness), 1 / kArchRoundness);
        flare = std::max(flare,
                         (1 - SmoothStep(0, arch.flareSpread, (size - 1) * arch.halfLength)) * arch.FlareOf(isFront));
    }
    return flare;
}

float CarShape::HalfWidth(float z) const {
    return design.halfWidth.At(z);
}

float CarShape::TopAt(float z, float x) const {
    const float shoulderStart = HalfWidth(z) - design.shoulderRadius;
    return Lerp(design.deck.At(z), design.belt.At(z), Square(x / shoulderStart));
}

float CarShape::LowerEdge(float z) const {
    const float bottom = design.bottom.At(z);
    float edge = bottom;
    for (const float axle : {design.wheels.frontAxle, design.wheels.rearAxle}) {
        const float along = std::abs(z - axle) / design.arches.halfLength;
        if (along >= 1) continue;
        const float crown = design.wheels.radius * 2 + design.arches.gap;
        const float rise = std::pow(1 - std::pow(along, kArchRoundness), 1 / kArchRoundness);
        edge = std::max(edge, bottom + (crown - bottom) * rise);
    }
    return edge;
}

float CarShape::WellCeiling(float z) const {
    const WheelDesign& wheels = design.wheels;
    const float lower = LowerEdge(z);
    float ceiling = lower;
    for (const float axle : {wheels.frontAxle, wheels.rearAxle}) {
        // The tyre seen from the side, swept round as it steers: a disc as wide as the tyre's diagonal in plan.
        const float reach = Square(wheels.radius) + Square(wheels.width / 2) - Square(z - axle);
        if (reach <= 0) continue;
        const float top = wheels.radius + wheels.Bump() + std::min(wheels.radius, std::sqrt(reach)) + kWellRoom;
        ceiling = std::max(ceiling, top);
    }
    // Never through the sheet above it.
    return std::max(lower, std::min(ceiling, TopAt(z, WellX(z)) - kSheet));
}

float CarShape::WellX(float z) const {
    const WheelDesign& wheels = design.wheels;
    const float hubX = wheels.track / 2;
    float wall = hubX - wheels.width / 2 - kWellClearance;
    // A front wheel at full lock swings its ends inwards by up to its diagonal in plan.
    const float reach = Square(wheels.radius) + Square(wheels.width / 2) + kWellRoom - Square(z - wheels.frontAxle);
    if (reach > 0) wall = std::min(wall, hubX - std::sqrt(reach) - kWellRoom);
    return std::max(0.05f, wall);
}

float CarShape::CabinFootX(float z) const {
    return HalfWidth(z) - design.shoulderRadius - design.cabin.inset;
}

float CarShape::Tub(float z) const {
    const CabinDesign& cabin = design.cabin;
    return z > cabin.rearFoot + 0.03f && z < cabin.windscreenFoot - 0.03f ? 1 : 0;
}

namespace {

/// Whether a point lies within the body's section at z, leaving out the shoulder's roll.
bool IsInSection(const CarShape& shape, float z, float x, float y) {
    const float width = shape.HalfWidth(z), edge = width - shape.design.shoulderRadius;
    if (std::abs(x) > width - 0.01f) return false;
    return y <= shape.TopAt(z, std::min(std::abs(x), edge)) && y >= shape.design.bottom.At(z);
}

}  // namespace

float CarShape::SkinZ(float x, float y, bool isFront) const {
    const float end = isFront ? Front() : Rear(), inward = isFront ? -1.0f : 1.0f;
    constexpr float kStep = 0.01f, kReach = 1.2f;
    float outside = 0;
    for (float in = 0; in < kReach; in += kStep) {
        if (!IsInSection(*this, end + inward * in, x, y)) {
            outside = in;
            continue;
        }
        if (in == 0) return end;
        // Halve the last step down to a millimetre or less.
        float inside = in;
        for (int i = 0; i < 4; ++i) {
            const float middle = 0.5f * (outside + inside);
            (IsInSection(*this, end + inward * middle, x, y) ? inside : outside) = middle;
        }
        return end + inward * inside;
    }
    return end;
}

Vec3 CarShape::SidePoint(float z, float t) const {
    const float top = design.belt.At(z) - design.shoulderRadius;
    const float y = Lerp(top, LowerEdge(z), Clamp01(t));
    // The side's shape follows the height on the skin, not the share of it left above an arch, so that the points cut
    // short by an arch lie on the same smooth surface as those beside it.
    const float inset = sideInset.At(InverseLerp(top, design.bottom.At(z), y));
    return {HalfWidth(z) - inset + FlareAt(z, y), y, z};
}

Section CarShape::HalfSection(float z) const {
    const float width = HalfWidth(z), radius = design.shoulderRadius;
    const float shoulderStart = width - radius, belt = design.belt.At(z);
    const float foot = CabinFootX(z), tub = Tub(z);
    Section section;
    // Over the wheels the tub's floor rises into a hump round the well, and slopes down to the floor well inboard.
    const float wellX = WellX(z), hump = WellCeiling(z) + 0.02f;
    for (const float x : {0.0f, 0.3f * foot, 0.58f * foot, 0.85f * foot, foot - kTubWall}) {
        const float floor = x > wellX - 0.12f ? std::max(design.cabin.floor, hump) : design.cabin.floor;
        section.push_back({x, Lerp(TopAt(z, x), floor, tub), z});
    }
    section.push_back({foot, TopAt(z, foot), z});
    // A flare that reaches up to the shoulder swells it too, so that the wing rises into a blister without a crease.
    for (int k = 0; k < kShoulderPoints; ++k) {
        const float angle = Radians(90 * float(k) / float(kShoulderPoints));
        const float y = belt - radius + radius * std::cos(angle);
        section.push_back({shoulderStart + radius * std::sin(angle) + FlareAt(z, y), y, z});
    }
    for (int i = 0; i < SidePoints(); ++i) section.push_back(SidePoint(z, float(i) / float(SidePoints() - 1)));

    const float floor = design.bottom.At(z) + kFloorRise, ceiling = WellCeiling(z);
    const float lip = section.back().x - kArchLip, well = std::min(wellX, lip - 0.02f);
    section.push_back({lip, ceiling, z});
    section.push_back({well, ceiling, z});
    section.push_back({well, floor, z});
    section.push_back({0, floor, z});
    return section;
}

std::vector<float> CarShape::Stations(float spacing) const {
    std::vector<float> stations;
    const float half = design.arches.halfLength;
    const auto overArch = [&](float z) {
        return std::abs(z - design.wheels.frontAxle) < half || std::abs(z - design.wheels.rearAxle) < half;
    };
    const int count = int(std::ceil((Front() - Rear()) / spacing));
    for (int i = 0; i <= count; ++i) {
        const float z = Lerp(Rear(), Front(), float(i) / float(count));
        if (!overArch(z)) stations.push_back(z);
    }
    // The ends turn into the caps within a few centimetres; these keep that edge round and tight.
    for (const float in : kEndStations) {
        stations.push_back(Rear() + in);
        stations.push_back(Front() - in);
    }
    for (const float axle : {design.wheels.frontAxle, design.wheels.rearAxle}) {
        // Evenly round the opening's superellipse, so that its edge shows no long straight pieces; fewer where a
        // bolt-on fender covers the edge.
        const int archSteps = design.arches.overFender.x > 0 ? 4 : 6;
        for (int k = -archSteps; k <= archSteps; ++k) {
            const float angle = Radians(90 * float(std::abs(k)) / float(archSteps));
            const float along = std::pow(std::sin(angle), 2 / kArchRoundness);
            stations.push_back(axle + (k < 0 ? -half : half) * along);
        }
        stations.push_back(axle - half - 0.012f);
        stations.push_back(axle + half + 0.012f);
    }
    std::ranges::sort(stations);
    std::vector<float> kept;
    for (const float z : stations) {
        if (z < Rear() || z > Front()) continue;
        if (kept.empty() || z - kept.back() > 0.008f) kept.push_back(z);
    }
    // Keep the exact ends, which the caps close.
    kept.front() = Rear();
    kept.back() = Front();
    return kept;
}

}  // namespace polvera::art
