/*
 * Builds the driver and the cockpit of a car from a rig of measurements and meshes, and sets up
 * the body's denting. AddCockpitRig places the avatar first, then the wheel, knob and pedals,
 * whose transforms go into DriverPose as places for hands and feet, and last the bones, which go
 * into HumanoidIK. The rig is measured in the car's space, so positions and rotations are
 * converted for each parent. Index 0 is the left side and 1 the right in arms, legs and foot
 * rests.
 */
#include "scenes/cars/car_driver.h"

#include <fmt/format.h>

#include "art/car/car_cockpit.h"
#include "engine/animation/humanoid_ik.h"
#include "engine/core/resources.h"
#include "engine/render/renderer.h"
#include "game/car/damage/vehicle_damage.h"
#include "game/car/driver/driver_pose.h"

namespace polvera {
namespace {

/// The rig's meshes, shared by every copy of one car.
struct DriverArt {
    // Use only its measurements: MakeDriverArt has moved its meshes out into the pointers below.
    art::CockpitRig rig;
    std::shared_ptr<Mesh> torso, helmet, wheel;
    // By side, then by bone: upper, lower, end.
    std::shared_ptr<Mesh> arms[2][3], legs[2][3];
};

std::shared_ptr<const DriverArt> MakeDriverArt(const art::CarDesign& design) {
    auto made = std::make_shared<DriverArt>();
    made->rig = art::CarCockpitRig(design);
    // Moves the mesh instead of copying it, which leaves the one in the rig emptied.
    const auto share = [](Mesh& mesh) { return std::make_shared<Mesh>(std::move(mesh)); };
    made->torso = share(made->rig.torso);
    made->helmet = share(made->rig.helmet);
    made->wheel = share(made->rig.wheel);
    const auto shareLimb = [&](art::CockpitLimb& limb, std::shared_ptr<Mesh>(&meshes)[3]) {
        meshes[0] = share(limb.upper);
        meshes[1] = share(limb.lower);
        meshes[2] = share(limb.end);
    };
    for (int side = 0; side < 2; ++side) {
        shareLimb(made->rig.arms[side], made->arms[side]);
        shareLimb(made->rig.legs[side], made->legs[side]);
    }
    return made;
}

/// Compass points round the rim as the driver sees it, N at the top, clockwise.
constexpr const char* kRimPoints[] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};

/// The way a glove lies at a point: along the forearm from the shoulder.
Quat GripRotation(Vec3 shoulder, Vec3 point) {
    return LookRotation(Normalized(point - shoulder), kUp);
}

/// The rim's left (-1) or right (1) side, in the car's space.
Vec3 RimSide(const art::CockpitRig& rig, float side) {
    // The offset lies along the wheel's own x axis and is then tilted with the wheel. With a
    // radius of 0.2, side -1 starts from (-0.2, 0, 0).
    return rig.wheelCenter + rig.wheelRotation * Vec3(side * rig.rimRadius, 0, 0);
}

/// Soles on the pads, toes up and forward.
const Quat kFootRotation = Euler(-55, 0, 0);

SceneObject& AddPoint(SceneObject& parent, std::string name, Vec3 localPosition, Quat localRotation = {}) {
    SceneObject& point = parent.AddChild(std::move(name));
    point.transform.SetLocalPosition(localPosition);
    point.transform.SetLocalRotation(localRotation);
    return point;
}

void Draw(SceneObject& object, std::shared_ptr<Mesh> mesh, const std::vector<MaterialPtr>& materials) {
    object.Add<MeshRenderer>(std::move(mesh), materials).castsShadow = false;
}

void AddSteeringWheel(SceneObject& cockpit, const DriverArt& art, const std::vector<MaterialPtr>& materials,
                      DriverPose& pose) {
    const art::CockpitRig& rig = art.rig;
    SceneObject& wheel = AddPoint(cockpit, "Steering Wheel", rig.wheelCenter, rig.wheelRotation);
    Draw(wheel, art.wheel, materials);
    // The grips are worked out in the car's space, but the points are children of the wheel; this
    // takes the wheel's tilt out again.
    const Quat toWheel = Inverse(rig.wheelRotation);
    // In the order of kRimPoints, because one index picks the name, the angle and the field.
    Ref<Transform>* points[] = {&pose.steeringN, &pose.steeringNE, &pose.steeringE, &pose.steeringSE,
                                &pose.steeringS, &pose.steeringSW, &pose.steeringW, &pose.steeringNW};
    for (int i = 0; i < 8; ++i) {
        const float angle = Radians(45.0f * float(i));
        // Sine gives x and cosine y, so angles run clockwise from the top: i = 2 is 90 degrees,
        // which is x = rimRadius and y = 0, the E point.
        const Vec3 local{std::sin(angle) * rig.rimRadius, std::cos(angle) * rig.rimRadius, -0.01f};
        // Holds while the cockpit object stays unmoved in the car, as AddCockpitRig leaves it.
        const Vec3 world = rig.wheelCenter + rig.wheelRotation * local;
        // The left shoulder serves SW, W and NW, the right one all others. The small margin is for
        // S, where the sine of 180 degrees is not quite zero in floats and rounding would
        // otherwise choose the arm.
        const Vec3 shoulder = rig.arms[local.x < -1e-3f ? 0 : 1].root;
        *points[i] =
            AddPoint(wheel, fmt::format("Steering {}", kRimPoints[i]), local, toWheel * GripRotation(shoulder, world))
                .transform;
    }
    // The hands' goals ride on the rim, so that they follow it as it turns.
    pose.targetRightHandIK =
        AddPoint(wheel, "Right Hand Target", pose.steeringE->LocalPosition(), pose.steeringE->LocalRotation())
            .transform;
    // The targets are objects of their own that start out as copies of E and W, so moving a target
    // leaves the rim points where they are.
    pose.targetLeftHandIK =
        AddPoint(wheel, "Left Hand Target", pose.steeringW->LocalPosition(), pose.steeringW->LocalRotation()).transform;
    // Names the points where the targets already are, so that the pose starts out consistent.
    pose.rightHandObj = pose.steeringE;
    pose.leftHandObj = pose.steeringW;
    pose.steeringWheel = wheel.transform;
    pose.defaultSteering = EulerAngles(rig.wheelRotation);
}

void AddControls(SceneObject& cockpit, const art::CockpitRig& rig, DriverPose& pose) {
    // The hand rests a little above the knob's centre, though its rotation is taken towards the
    // centre itself.
    pose.handShift = AddPoint(cockpit, "Gear Knob", rig.shiftKnob + Vec3(0, 0.035f, 0),
                              GripRotation(rig.arms[1].root, rig.shiftKnob))
                         .transform;
    SceneObject& pedals = cockpit.AddChild("Pedals");
    pose.footClutch = AddPoint(pedals, "Clutch", rig.clutch, kFootRotation).transform;
    pose.footBrake = AddPoint(pedals, "Brake", rig.brake, kFootRotation).transform;
    pose.footGas = AddPoint(pedals, "Gas", rig.gas, kFootRotation).transform;
    pose.leftFootIdle = AddPoint(pedals, "Left Foot Rest", rig.footRests[0], kFootRotation).transform;
    pose.rightFootIdle = AddPoint(pedals, "Right Foot Rest", rig.footRests[1], kFootRotation).transform;
    // Each foot's target starts at the place named as its object below: the left at its rest, the
    // right on the gas. AddCockpitRig aims the legs at the same places.
    pose.targetLeftFootIK = AddPoint(pedals, "Left Foot Target", rig.footRests[0], kFootRotation).transform;
    pose.targetRightFootIK = AddPoint(pedals, "Right Foot Target", rig.gas, kFootRotation).transform;
    pose.leftFootObj = pose.leftFootIdle;
    pose.rightFootObj = pose.footGas;
    pose.lookObj = AddPoint(cockpit, "Gaze", rig.lookAhead).transform;
    // The gaze point's sideways position at rest, taken from the rig so that it agrees with where
    // the point was just put.
    pose.defaultLookXPos = rig.lookAhead.x;
    pose.maxLookRight = 1.3f;
    pose.maxLookLeft = -1.3f;
    pose.minLookSpeed = 1.5f;
    pose.maxLookSpeed = 4;
}

/// Upper bone, lower bone and end, each at the tip of the one before, pointing at `goal` to begin with.
HumanoidIK::Limb AddLimb(SceneObject& avatar, const art::CockpitLimb& limb, Vec3 goal, const std::string& names,
                         std::shared_ptr<Mesh> const (&meshes)[3], const std::vector<MaterialPtr>& materials) {
    // The limb's root and pole are in the car's space, while the bones hang from the avatar, which
    // sits at the hips. The avatar must therefore be placed before this is called, and must not be
    // rotated.
    const Vec3 hips = avatar.transform.LocalPosition();
    // Turns the bone's z axis towards the goal, since the bones extend along z.
    const Quat aim = LookRotation(Normalized(goal - limb.root), kUp);
    SceneObject& upper = AddPoint(avatar, names + " Upper", limb.root - hips, aim);
    // Without a rotation of its own, the lower bone continues the upper one, so the limb starts
    // out straight. With lengths of 0.3 and 0.25, the end lies 0.55 from the root.
    SceneObject& lower = AddPoint(upper, names + " Lower", {0, 0, limb.upperLength});
    SceneObject& end = AddPoint(lower, names + " End", {0, 0, limb.lowerLength});
    Draw(upper, meshes[0], materials);
    Draw(lower, meshes[1], materials);
    Draw(end, meshes[2], materials);
    // A child of the avatar, not of the upper bone, so that it stays put when the bones turn.
    SceneObject& pole = AddPoint(avatar, names + " Pole", limb.pole - hips);
    return {upper.transform, lower.transform, end.transform, pole.transform};
}

}  // namespace

void AddCockpitRig(SceneObject& car, const art::CarDesign& design, const std::vector<MaterialPtr>& materials) {
    // Shared by the design's name, so two different designs must not have the same one. The
    // materials are not part of it and may differ from car to car.
    const auto art = Resources::Shared<const DriverArt>(fmt::format("Car Driver/{}", design.name),
                                                        [&] { return MakeDriverArt(design); });
    const art::CockpitRig& rig = art->rig;

    SceneObject& avatar = car.AddChild("Driver").AddChild("Seat").AddChild("Avatar");
    // Must come before the AddLimb calls, which read the hips back from this transform.
    avatar.transform.SetLocalPosition(rig.hips);
    auto& ik = avatar.Add<HumanoidIK>();
    auto& pose = avatar.Add<DriverPose>();
    pose.avatarPosition = rig.hips;

    SceneObject& cockpit = car.AddChild("Cockpit");
    AddSteeringWheel(cockpit, *art, materials, pose);
    AddControls(cockpit, rig, pose);

    // Added without an offset, so the torso's origin is at the hips; the head is moved up by the
    // difference from hips to neck.
    Draw(avatar.AddChild("Torso"), art->torso, materials);
    SceneObject& head = AddPoint(avatar, "Head", rig.neck - rig.hips);
    Draw(head, art->helmet, materials);
    ik.head = head.transform;
    // Filled by IKGoal, whose values are the indices. Both arms start out pointing at the sides of
    // the rim, where the hand targets are.
    ik.limbs[std::size_t(IKGoal::LeftHand)] =
        AddLimb(avatar, rig.arms[0], RimSide(rig, -1), "Arm L", art->arms[0], materials);
    ik.limbs[std::size_t(IKGoal::RightHand)] =
        AddLimb(avatar, rig.arms[1], RimSide(rig, 1), "Arm R", art->arms[1], materials);
    ik.limbs[std::size_t(IKGoal::LeftFoot)] =
        AddLimb(avatar, rig.legs[0], rig.footRests[0], "Leg L", art->legs[0], materials);
    ik.limbs[std::size_t(IKGoal::RightFoot)] = AddLimb(avatar, rig.legs[1], rig.gas, "Leg R", art->legs[1], materials);
}

void AddBodyDamage(SceneObject& car) {
    auto& damage = car.Add<VehicleDamage>();
    // The car must already have its "Body/body" child with a MeshRenderer. The meshes of the
    // cockpit and driver are not listed here.
    damage.meshes.push_back(car.Child("Body/body").Get<MeshRenderer>());
    // A dent is a few centimetres deep and a hand's span wide; a hard hit crumples a corner.
    damage.damageRadius = 0.7f;
    damage.maxDisplacement = 0.14f;
    damage.maxVertexFracture = 0.008f;
    damage.minVelocity = 2;
}

}  // namespace polvera
