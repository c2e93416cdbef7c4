/*
 * Sorts the contact points of a collision into impacts and scrapes and gathers both in the car's
 * own space. OnCollisionEnter hands the collision to ProcessContacts, which adds impacts to
 * running sums and passes scrapes to UpdateDragState for smoothing. HandleImpacts, run at the end
 * of a physics step, turns the sums into means, reports them and clears them. Scrapes have no such
 * report: OnFrame feeds UpdateDragState zeros, so they fade once contacts stop.
 */
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collision.h"
#include "engine/render/debug_lines.h"
#include "game/car/vehicle/vehicle_controller.h"
#include "game/foundation/event_manager.h"

namespace polvera {
inline namespace Torvane {

namespace {

constexpr float kStrongImpactSpeed = 4;  // m/s

// The colours of the contact gizmos.
Color ImpactGizmo() {
    return CommonTools::ParseColor("red");
}
Color DragGizmo() {
    return CommonTools::ParseColor("cyan");
}
Color NormalGizmo() {
    return CommonTools::ParseColor("yellow");
}

}  // namespace

void VehicleController::OnCollisionEnter(const Collision& collision) {
    if (!IsRunning()) return;
    // The time is noted even when processContacts is off or the other object is tagged CrashFree;
    // only the contact handling below depends on those.
    if (LengthSquared(collision.relativeVelocity) > Square(kStrongImpactSpeed)) m_lastStrongImpactTime = Time::Now();
    if (processContacts && collision.other.object.tag != "CrashFree") ProcessContacts(collision, true);
}

int VehicleController::HardnessOf(const Collider& other) {
    // The lookup is repeated only when the material changes. The cached material starts as a fresh
    // object rather than null, so a first collider without a material still differs from it and
    // gets its lookup.
    if (other.material != m_lastImpactedMaterial) {
        m_lastImpactedMaterial = other.material;
        m_impactedGroundMaterial =
            m_groundMaterialManager ? m_groundMaterialManager->GetGroundMaterial(other.material.get()) : nullptr;
    }
    // These are votes to be summed, and isHardImpact and isHardDrag test for >= 0, so a surface
    // without a ground material counts as hard.
    if (!m_impactedGroundMaterial) return 0;
    return m_impactedGroundMaterial->surfaceType == SurfaceType::Hard ? 1 : -1;
}

void VehicleController::ProcessContacts(const Collision& collision, bool forceImpact) {
    int impactCount = 0, dragCount = 0, impactHardness = 0, dragHardness = 0;
    Vec3 impactPoints(0), impactVelocities(0), dragPoints(0), dragVelocities(0);
    const RigidBody* otherBody = collision.other.Body();
    const bool forcedImpact = forceImpact && LengthSquared(collision.relativeVelocity) > Square(impactMinSpeed);
    for (const ContactPoint& contact : collision.contacts) {
        const int hardness = HardnessOf(collision.other);
        Vec3 v = m_rigidbody->PointVelocity(contact.point);
        if (otherBody) v -= otherBody->PointVelocity(contact.point);
        const float d = Dot(v, contact.normal);
        // A negative d means the car closes in along the normal. With a threshold of 0.6, d = -1
        // is an impact, -0.3 a scrape, and 1 neither, as the car is leaving. A forced impact
        // overrides this: at 3 m/s of relative speed, above an impactMinSpeed of 2, even the
        // contact at -0.3 is an impact.
        const bool isImpact = d < -impactThreeshold || forcedImpact;
        if (showCollisionGizmos && (isImpact || d < impactThreeshold)) {
            CommonTools::DrawCrossMark(contact.point, transform.Rotation(), isImpact ? ImpactGizmo() : DragGizmo(),
                                       0.1f);
            DebugLines::Add(contact.point, contact.point + contact.normal * 0.25f, NormalGizmo());
        }
        if (isImpact) {
            impactPoints += contact.point;
            impactVelocities += collision.relativeVelocity;
            impactHardness += hardness;
            ++impactCount;
        } else if (d < impactThreeshold) {
            dragPoints += contact.point;
            dragVelocities += v;
            dragHardness += hardness;
            ++dragCount;
        }
    }
    if (impactCount > 0) {
        if (showCollisionGizmos) {
            const Vec3 point = impactPoints / float(impactCount);
            DebugLines::Add(point, point + CommonTools::Lin2Log(impactVelocities / float(impactCount)), ImpactGizmo());
        }
        // A collision counts once however many contacts it has, so each weighs the same in the
        // mean. The sums are kept in the car's space because the car moves on between the
        // collisions of one interval.
        ++m_sumImpactCount;
        m_sumImpactPosition += transform.PointToLocal(impactPoints / float(impactCount));
        m_sumImpactVelocity += transform.DirectionToLocal(impactVelocities / float(impactCount));
        m_sumImpactHardness += impactHardness;
    }
    if (dragCount > 0)
        UpdateDragState(transform.PointToLocal(dragPoints / float(dragCount)),
                        transform.DirectionToLocal(dragVelocities / float(dragCount)), dragHardness);
}

void VehicleController::UpdateDragState(Vec3 localPosition, Vec3 localVelocity, int hardness) {
    // Below about 0.03 m/s only the velocity fades; position and hardness keep their last values.
    // At a deltaTime of 0.02 a new scrape moves the position by 0.2 of the way and the velocity by
    // 0.4.
    if (LengthSquared(localVelocity) > 0.001f) {
        m_localDragPosition = Lerp(m_localDragPosition, localPosition, deltaTime * 10);
        m_localDragVelocity = Lerp(m_localDragVelocity, localVelocity, deltaTime * 20);
        m_localDragHardness = hardness;
    } else {
        m_localDragVelocity = Lerp(m_localDragVelocity, Vec3(0), deltaTime * 10);
    }
}

void VehicleController::DrawDragGizmo() const {
    if (LengthSquared(m_localDragVelocity) < 1e-6f) return;
    const Vec3 point = transform.PointToWorld(m_localDragPosition);
    DebugLines::Add(point, point + CommonTools::Lin2Log(transform.DirectionToWorld(m_localDragVelocity)), DragGizmo());
}

void VehicleController::HandleImpacts() {
    const float now = Time::Now();
    if (now - m_lastImpactTime < impactInterval || m_sumImpactCount < 1) return;
    // The means overwrite the sums because localImpactPosition and localImpactVelocity return
    // these same fields. Listeners must therefore read them during the call, before they are
    // zeroed below.
    m_sumImpactPosition /= float(m_sumImpactCount);
    m_sumImpactVelocity /= float(m_sumImpactCount);
    if (onImpact.HasListeners()) {
        current = this;
        onImpact.Raise();
        EventManager::CarCrashed();
        current = nullptr;
    }
    m_sumImpactCount = 0;
    m_sumImpactPosition = m_sumImpactVelocity = Vec3(0);
    m_sumImpactHardness = 0;
    // Shifting the stored time varies the next wait: 0.2 s with a random share of 0.4 gives 0.12
    // to 0.28 s.
    m_lastImpactTime = now + impactInterval * Random::Shared().Range(-impactIntervalRandom, impactIntervalRandom);
}

}  // namespace Torvane
}  // namespace polvera
