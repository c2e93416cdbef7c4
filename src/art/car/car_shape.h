#pragma once

#include "art/car/car_design.h"
#include "art/mesh/loft.h"

// The body's surface as functions of z, shared by the shell and by the parts that sit on it.
namespace polvera::art {

/// Which of the body's materials draws each part of its mesh.
enum CarPart : std::size_t {
    kPaint,
    kGlass,
    kBrakeLamp,
    kHeadLamp,
    kTrim,
    kChrome,
    kInterior,
    kWell,
    kSuit,
    kPartCount
};

class CarShape {
public:
    explicit CarShape(const CarDesign& design);

    const CarDesign& design;

    /// Where the points of a half section start: top middle, shoulder, side, the lower edge, the wheel well, floor.
    static constexpr int kTopPoints = 6;
    static constexpr int kShoulderPoints = 4;
    int SidePoints() const { return int(design.sideShape.size()); }
    int LowerEdgeIndex() const { return kTopPoints + kShoulderPoints + SidePoints() - 1; }

    /// The right half, x >= 0, from the top's middle round the outside to the floor's middle.
    Section HalfSection(float z) const;
    /// Stations along the car, crowded at the wheel arches.
    std::vector<float> Stations(float spacing) const;

    float Front() const { return design.halfWidth.Front(); }
    float Rear() const { return design.halfWidth.Rear(); }
    /// The shoulder's half-width in plan, without the arch flares.
    float HalfWidth(float z) const;
    /// How far the arch flares stand out from the side skin at this place on it.
    float FlareAt(float z, float y) const;
    /// The top's height at x on the path of the bonnet, roof foot or boot, leaving out the cockpit tub.
    float TopAt(float z, float x) const;
    /// The lower edge of the side skin: the sill, or the arch over a wheel.
    float LowerEdge(float z) const;
    /// The wheel well's roof: over each wheel it clears the tyre at full bump and full lock, elsewhere it is the lower
    /// edge.
    float WellCeiling(float z) const;
    /// The wheel well's inner wall, in from the side: round a front wheel it leaves room to steer.
    float WellX(float z) const;
    /// Where the side glass stands on the body.
    float CabinFootX(float z) const;
    /// 0..1: how far the cockpit tub is sunk at this station.
    float Tub(float z) const;
    /// Where the skin of the front or the back stands at (x, y), seen along the car: the end itself where the point is
    /// on its cap, further in where the end is raked or rounded.
    float SkinZ(float x, float y, bool isFront) const;
    /// A point down the side skin, from t 0 at the shoulder to 1 at the lower edge.
    Vec3 SidePoint(float z, float t) const;

private:
    Profile sideInset;
};

}  // namespace polvera::art
