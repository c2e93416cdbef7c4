#pragma once

#include "art/car/car_design.h"
#include "engine/render/mesh.h"

// The parts of the cockpit that move: the steering wheel and a driver whose limbs are posed at run time. Points are
// in the car's space. Each mesh is about its own joint and has a part for each material of CarBodyMaterials.
namespace polvera::art {

/// An arm or a leg from its root joint: the upper bone's mesh runs from it along +z for `upperLength`, the lower
/// bone's from there for `lowerLength`, and the end (hand or foot) sits at the tip.
struct CockpitLimb {
    Vec3 root;
    float upperLength = 0.3f, lowerLength = 0.3f;
    /// The middle joint (elbow or knee) bends towards this point.
    Vec3 pole;
    Mesh upper, lower, end;
};

struct CockpitRig {
    /// The driver's body about the hips, and the helmet about the top of the neck.
    Vec3 hips;
    Mesh torso;
    Vec3 neck;
    Mesh helmet;
    /// Left, right.
    CockpitLimb arms[2], legs[2];

    /// The wheel about its hub, turning about its own z, which runs down the column away from the driver; its y is
    /// the rim's top.
    Mesh wheel;
    Vec3 wheelCenter;
    Quat wheelRotation;
    float rimRadius = 0.18f;

    /// The gear lever's knob, the pedals' pads and the rests beside them for the feet.
    Vec3 shiftKnob;
    Vec3 clutch, brake, gas;
    Vec3 footRests[2];
    /// Straight ahead of the driver's eyes, at a distance, for the gaze.
    Vec3 lookAhead;
};

CockpitRig CarCockpitRig(const CarDesign& design);

}  // namespace polvera::art
