/*
 * Casts one ray down a wheel's travel and turns the compression it finds into a push along the
 * ground's normal. GroundHit casts again when the body's pose serial has changed, and keeps the
 * result in mutable state. ApplySpring goes through GroundHit, but BumpStop reads the kept hit as
 * it is, so GroundHit must have run for the current pose first. The load starts from SprungMass,
 * which weighs this wheel against the body's others.
 */
#include "engine/physics/wheel_collider.h"

#include "engine/physics/internal/collider_world.h"
#include "engine/physics/internal/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"

namespace polvera {
namespace {

/// The cosine of the steepest surface, seen from the wheel, that it still stands on.
constexpr float kLeastAlignment = 0.3f;

}  // namespace

float WheelCollider::SprungMass() const {
    const RigidBody* body = Body();
    if (!body) return 0;
    const auto inPlan = [](Vec3 point) { return Vec2(point.x, point.z); };

    // Of all the shares that balance the body, these are the most even: they vary linearly across its plan.
    Vec2 sum;
    glm::mat2 products(1e-4f);  // keeps it invertible when the wheels stand in a line
    float count = 0;
    for (const Ref<WheelCollider>& wheel : body->GetParts().wheels) {
        // A listed wheel that is switched off has a null Body, so it takes no share and the others
        // carry its load.
        if (!wheel || wheel->Body() != body) continue;
        const Vec2 place = inPlan(wheel->Mount(*body).position);
        sum += place;
        products += glm::outerProduct(place, place);
        ++count;
    }
    if (count == 0) return 0;
    const Vec2 middle = sum / count;
    // Fits the shares so that they sum to 1 and balance at the centre of mass. With wheels at z =
    // -1 and 1 and the centre at 0.5, the slope is 0.5 / 2 = 0.25, and the shares are 0.25 and
    // 0.75.
    const Vec2 slope =
        glm::inverse(products - glm::outerProduct(sum, middle)) * (inPlan(body->CenterOfMass()) - middle);
    return body->mass * Clamp01(1 / count + Dot(slope, inPlan(Mount(*body).position) - middle));
}

std::optional<WheelHit> WheelCollider::GroundHit() const {
    const RigidBody* body = Body();
    if (!body || !IsRunning()) return std::nullopt;
    const Quat rotation = body->Rotation() * Mount(*body).rotation;
    // An empty result is kept too, so a wheel in the air casts once for each pose.
    const bool isStale = std::exchange(probedPose, body->poseSerial) != body->poseSerial;
    if (isStale || (ground && !ground->collider)) ground = Probe(*body);
    // Worked out on each call, not kept from the cast, because steerAngle can change while the
    // pose does not.
    if (ground) {
        const Vec3 axle = rotation * (AngleAxis(steerAngle, kUp) * kRight);
        ground->forwardDirection = Normalized(Cross(axle, ground->normal));
        ground->sidewaysDirection = Cross(ground->normal, ground->forwardDirection);
    }
    return ground;
}

void WheelCollider::OnEnable() {
    carrier = RigidBody::Carrying(object);
    if (carrier) carrier->ForgetParts();
}

void WheelCollider::OnDisable() {
    if (carrier) carrier->ForgetParts();
    ground.reset();
    // Makes the next GroundHit cast afresh, even if the body has not moved meanwhile.
    probedPose.reset();
}

RigidBody* WheelCollider::Body() const {
    if (!IsEnabled() || !object.IsActive()) return nullptr;
    if (!carrier || !carrier->IsEnabled() || !object.IsUnder(carrier->object)) carrier = RigidBody::Carrying(object);
    return carrier.Get();
}

Pose WheelCollider::Mount(const RigidBody& body) const {
    return PoseWithin(body.transform, transform, center);
}

std::optional<WheelHit> WheelCollider::Probe(const RigidBody& body) const {
    const Pose mount = body.TruePose() * Mount(body);
    const Vec3 up = mount.rotation * kUp;
    const RayFilter filter{Physics::LayersHitBy(object.Layer()), Triggers::Ignore, &body};
    const auto hit = ColliderWorld::Get().CastRay({mount.position, -up, suspensionDistance + radius}, filter);
    if (!hit || Dot(hit->normal, up) < kLeastAlignment) return std::nullopt;

    const RigidBody* below = hit->collider->Body();
    const Vec3 approach = (below ? below->PointVelocity(hit->point) : Vec3(0)) - body.PointVelocity(hit->point);
    // A hit nearer than the radius counts as full compression; what lies beyond is left to
    // BumpStop.
    const float extension = std::max(hit->distance - radius, 0.0f);
    // With the default spring, a hit at 0.38 m gives an extension of 0.05 and 0.1 - 0.05 = 0.05 m
    // past target, which adds 1750 N to the sprung weight.
    const float pastTarget = (1 - spring.targetPosition) * suspensionDistance - extension;
    const float force =
        SprungMass() * -kGravity.y + spring.stiffness * pastTarget + spring.damper * Dot(approach, hit->normal);
    return WheelHit{
        .point = hit->point, .normal = hit->normal, .force = std::max(force, 0.0f), .collider = hit->collider};
}

void WheelCollider::ApplySpring(RigidBody& body) const {
    const std::optional<WheelHit> hit = GroundHit();
    if (!hit) return;
    // Along the normal, not the strut: a body that leans on its springs must not push itself along.
    body.AddForceAtPoint(hit->normal * hit->force, hit->point);
    if (RigidBody* below = hit->collider->Body()) below->AddForceAtPoint(hit->normal * -hit->force, hit->point);
}

std::optional<Contact> WheelCollider::BumpStop(RigidBody& body, float seconds) const {
    if (!ground) return std::nullopt;
    const Vec3 tread = body.TruePose() * Mount(body) * (kUp * -radius);
    const float gap = Dot(tread - ground->point, ground->normal);
    // Looks ahead one step: a gap of 0.02 m closing at 3 m/s over 0.02 s ends at -0.04, so a
    // contact is made.
    if (gap + Dot(body.PointVelocity(tread), ground->normal) * seconds > 0) return std::nullopt;
    return Contact{.bodies = {&body, nullptr}, .point = tread, .normal = ground->normal, .gap = gap};
}

}  // namespace polvera
