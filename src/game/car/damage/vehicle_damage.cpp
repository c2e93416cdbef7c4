/*
 * Dents the car at each impact that its VehicleController reports and takes the dents back on
 * request. OnEnable records the undamaged meshes, collision points and part poses; dents are
 * limited against those records, and repairs return to them. ProcessImpact passes one world-space
 * point and push to the mesh, collider and part steps. A repair runs in OnFrame, a step per frame,
 * until RepairStep reports that all is back within tolerance. The records match the public lists
 * by index, so the lists must keep their order while the component is enabled.
 */
#include "game/car/damage/vehicle_damage.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision_mesh.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "game/car/vehicle/vehicle_controller.h"

namespace polvera {
inline namespace Torvane {
namespace {

/// What an impact's velocity, m/s, becomes as a push, m.
constexpr float kImpactToDisplacement = 0.02f;
constexpr float kRepairedDistance = 0.002f;  // m
constexpr float kRepairedAngle = 0.002f;     // degrees
/// Degrees of a part's twist that count as one unit of damage, and degrees a second of its repair per m/s.
constexpr float kTwistUnit = 45, kTwistRepairRate = 50;

/// Pulls `point` back within `limit` of `origin`.
Vec3 WithinReach(Vec3 point, Vec3 origin, float limit) {
    const Vec3 away = point - origin;
    return LengthSquared(away) > limit * limit ? origin + Normalized(away) * limit : point;
}

// Brings an angle above 180 to its negative equal: 350 becomes -10, so a twist is added to a small
// angle.
float Unwound(float degrees) {
    return degrees > 180 ? degrees - 360 : degrees;
}

}  // namespace

// Whatever shape the lists are in now becomes the undamaged state. Without a VehicleController the
// records are still taken, but no impact is heard.
void VehicleDamage::OnEnable() {
    m_vehicle = object.Root().Find<VehicleController>();
    if (m_vehicle) {
        m_vehicle->processContacts = true;
        // Only while enabled: a component enabled again must not react twice to one impact.
        Listen(m_vehicle->onImpact, &VehicleDamage::ProcessImpact);
    }
    m_originalMeshes.clear();
    m_originalNormals.clear();
    for (const Ref<MeshRenderer>& renderer : meshes) {
        // Added before the null check, so that a missing renderer leaves an empty record and later
        // indices still match `meshes`.
        std::vector<Vec3>& original = m_originalMeshes.emplace_back();
        std::vector<Vec3>& normals = m_originalNormals.emplace_back();
        if (!renderer || !renderer->mesh) continue;
        for (const Vertex& vertex : renderer->mesh->vertices) {
            original.push_back(vertex.position);
            normals.push_back(vertex.normal);
        }
    }
    // Empty means not worked out yet; OwnMesh fills them at the first impact strong enough to
    // count.
    m_smoothNormals.assign(meshes.size(), {});
    m_originalColliders.clear();
    for (const Ref<ConvexCollider>& collider : colliders) {
        m_originalColliders.push_back(collider ? collider->Mesh()->points : std::vector<Vec3>{});
    }
    m_originalNodePositions.clear();
    m_originalNodeRotations.clear();
    for (const Ref<Transform>& node : nodes) {
        m_originalNodePositions.push_back(node ? node->LocalPosition() : Vec3(0));
        m_originalNodeRotations.push_back(node ? node->LocalRotation() : Quat());
    }
    ClearDamage();
}

// Restoring here also lets the next OnEnable record whole shapes instead of dents.
void VehicleDamage::OnDisable() {
    RestoreAll();
    ClearDamage();
}

void VehicleDamage::ClearDamage() {
    m_repairing = false;
    m_meshDamage = m_colliderDamage = m_nodeDamage = 0;
}

// Must run before a vertex of the renderer's mesh is moved. The copy outlives disabling and is
// used again; a renderer that has since been given another mesh fails the pointer comparison and
// gets a new copy.
Mesh& VehicleDamage::OwnMesh(std::size_t index) {
    m_ownMeshes.resize(meshes.size());
    MeshRenderer& renderer = *meshes[index];
    if (renderer.mesh != m_ownMeshes[index]) {
        m_ownMeshes[index] = std::make_shared<Mesh>(*renderer.mesh);
        m_ownMeshes[index]->MarkChanged();
        renderer.mesh = m_ownMeshes[index];
    }
    if (m_smoothNormals[index].empty()) {
        // Worked out from the recorded positions on a temporary copy, so the reference is the
        // undamaged surface whatever the mesh looks like now.
        Mesh smoothed = *renderer.mesh;
        for (std::size_t i = 0; i < smoothed.vertices.size() && i < m_originalMeshes[index].size(); ++i)
            smoothed.vertices[i].position = m_originalMeshes[index][i];
        smoothed.RecalculateNormals();
        for (const Vertex& vertex : smoothed.vertices) m_smoothNormals[index].push_back(vertex.normal);
    }
    return *renderer.mesh;
}

// Needs the smoothed normals from OwnMesh. Recalculating can lose the model's creases, so its
// result just measures the turn: where the smoothed normal has tilted by 10 degrees, the recorded
// one is tilted by the same rotation.
void VehicleDamage::RefreshNormals(std::size_t index) {
    Mesh& mesh = *meshes[index]->mesh;
    mesh.RecalculateNormals();
    const std::vector<Vec3>& original = m_originalNormals[index];
    const std::vector<Vec3>& smooth = m_smoothNormals[index];
    const std::size_t count = std::min({mesh.vertices.size(), original.size(), smooth.size()});
    for (std::size_t i = 0; i < count; ++i) {
        Vec3& normal = mesh.vertices[i].normal;
        // Above 0.99999, under about 0.26 degrees between unit vectors, counts as unturned and
        // gives back the exact recorded normal.
        normal = Dot(normal, smooth[i]) > 0.99999f ? original[i] : FromToRotation(smooth[i], normal) * original[i];
    }
    mesh.MarkChanged();
}

void VehicleDamage::ProcessImpact() {
    if (!m_vehicle) return;
    const Vec3 localVelocity = m_vehicle->localImpactVelocity();
    if (LengthSquared(localVelocity) <= minVelocity * minVelocity) return;
    const Transform& car = m_vehicle->transform;
    // With `multiplier` at 1, an impact at 10 m/s pushes 0.2 m at its centre, before the random
    // part.
    const Vec3 velocity = car.DirectionToWorld(localVelocity) * multiplier * kImpactToDisplacement;
    const Vec3 point = car.PointToWorld(m_vehicle->localImpactPosition());
    for (std::size_t i = 0; i < std::min(meshes.size(), m_originalMeshes.size()); ++i) {
        if (!meshes[i] || !meshes[i]->mesh) continue;
        // OwnMesh runs while the arguments are evaluated, so the copy and its smoothed normals
        // exist before DeformMesh moves a vertex.
        const float damage = DeformMesh(OwnMesh(i), m_originalMeshes[i], meshes[i]->transform, point, velocity);
        if (damage > 0) RefreshNormals(i);
        m_meshDamage += damage;
    }
    m_colliderDamage = DeformColliders(point, velocity);
    for (std::size_t i = 0; i < std::min(nodes.size(), m_originalNodePositions.size()); ++i) {
        if (!nodes[i]) continue;
        m_nodeDamage += DeformNode(*nodes[i], m_originalNodePositions[i], point, velocity * 0.5f);
    }
}

float VehicleDamage::DeformMesh(Mesh& mesh, const std::vector<Vec3>& original, const Transform& space, Vec3 point,
                                Vec3 velocity) const {
    const Vec3 localPoint = space.PointToLocal(point), localVelocity = space.DirectionToLocal(velocity);
    const float radiusSquared = damageRadius * damageRadius;
    float sum = 0;
    int moved = 0;
    const std::size_t count = std::min(mesh.vertices.size(), original.size());
    for (std::size_t i = 0; i < count; ++i) {
        Vec3& position = mesh.vertices[i].position;
        const float distanceSquared = LengthSquared(localPoint - position);
        if (distanceSquared >= radiusSquared) continue;
        const float distance = std::sqrt(distanceSquared);
        // The push fades linearly to nothing at the edge: with a radius of 1 m, a vertex 0.25 m
        // away gets 75 per cent of it. The random part doesn't fade.
        const Vec3 push = localVelocity * ((damageRadius - distance) / damageRadius) +
                          Random::Shared().OnUnitSphere() * maxVertexFracture;
        // The limit counts from the recorded position, not the present one, so repeated hits can't
        // add up past maxDisplacement. The sum takes the push before this limit, so damage still
        // grows when a vertex can go no farther.
        position = WithinReach(position + push, original[i], maxDisplacement);
        sum += Length(push);
        ++moved;
    }
    // Avoids dividing by 0, and tells the callers that nothing changed.
    if (moved == 0) return 0;
    mesh.MarkChanged();
    return sum / float(moved);
}

float VehicleDamage::DeformColliders(Vec3 point, Vec3 velocity) {
    float sum = 0;
    for (std::size_t c = 0; c < std::min(colliders.size(), m_originalColliders.size()); ++c) {
        if (!colliders[c]) continue;
        ConvexCollider& collider = *colliders[c];
        const CollisionMesh& current = *collider.Mesh();
        // A collision mesh never changes: the dented one is made anew. Assigning it keeps the centre of mass.
        Mesh working;
        for (const Vec3& position : current.points) working.vertices.push_back({.position = position});
        const float damage = DeformMesh(working, m_originalColliders[c], collider.transform, point, velocity);
        if (damage == 0) continue;
        std::vector<Vec3> points;
        for (const Vertex& vertex : working.vertices) points.push_back(vertex.position);
        // Points keep their number and order, so the old indices still fit. `current` refers to
        // the mesh being replaced and must not be used after this.
        collider.SetMesh(std::make_shared<CollisionMesh>(std::move(points), current.indices));
        sum += damage;
    }
    return sum;
}

float VehicleDamage::DeformNode(Transform& node, Vec3 originalPosition, Vec3 point, Vec3 velocity) const {
    const Vec3 toPoint = point - node.Position();
    const float share = (damageRadius - Length(toPoint)) / damageRadius;
    float damage = 0;
    if (LengthSquared(toPoint) < damageRadius * damageRadius) {
        const Vec3 push = velocity * share + Random::Shared().OnUnitSphere() * maxVertexFracture;
        node.SetPosition(node.Position() + push);
        // The push is in world space, but the limit is applied in the parent's space, where the
        // undamaged position was recorded and the car's own motion doesn't count.
        node.SetLocalPosition(WithinReach(node.LocalPosition(), originalPosition, maxDisplacement));
        damage += Length(push);
    }
    if (LengthSquared(toPoint) < nodeDamageRadius * nodeDamageRadius) {
        const Vec3 angles = node.LocalEulerAngles();
        const Vec3 now{Unwound(angles.x), Unwound(angles.y), Unwound(angles.z)};
        // With the defaults, a part 0.25 m from the impact has a share of 0.75 and so a twist of
        // 7.5 degrees, which adds 7.5 / 45, about 0.17, to the damage.
        const Vec3 twist = Random::Shared().OnUnitSphere() * (share * nodeRotationRate);
        Vec3 turned = now + twist;
        for (int axis = 0; axis < 3; ++axis) {
            turned[axis] = Clamp(turned[axis], now[axis] - maxNodeRotation, now[axis] + maxNodeRotation);
        }
        node.SetLocalRotation(Euler(turned));
        damage += Length(twist) / kTwistUnit;
    }
    return damage;
}

// An impact during a repair doesn't stop it; the new dents are taken back too.
void VehicleDamage::OnFrame() {
    if (enableRepairKey && Input::WentDown(repairKey)) m_repairing = true;
    if (!m_repairing) return;
    if (!RepairStep(Time::Delta())) return;
    ClearDamage();
    // RepairStep stops within a tolerance, so the parts are set to their exact poses here.
    // Collision meshes keep their dents until this point, which avoids building new ones in each
    // frame of the repair.
    for (std::size_t i = 0; i < std::min(nodes.size(), m_originalNodePositions.size()); ++i) {
        if (!nodes[i]) continue;
        nodes[i]->SetLocalPosition(m_originalNodePositions[i]);
        nodes[i]->SetLocalRotation(m_originalNodeRotations[i]);
    }
    RestoreColliders();
}

bool VehicleDamage::RepairStep(float deltaTime) {
    // At the default 0.1 m/s, a frame of 0.02 s moves a vertex by up to 2 mm and turns a part by
    // up to 0.1 degrees; a dent of 0.5 m takes about 5 s.
    const float step = deltaTime * vertexRepairRate;
    bool repaired = true;
    for (std::size_t m = 0; m < std::min(meshes.size(), m_originalMeshes.size()); ++m) {
        if (!meshes[m] || !meshes[m]->mesh) continue;
        Mesh& mesh = *meshes[m]->mesh;
        const std::vector<Vec3>& original = m_originalMeshes[m];
        bool moved = false;
        for (std::size_t i = 0; i < std::min(mesh.vertices.size(), original.size()); ++i) {
            Vec3& position = mesh.vertices[i].position;
            // Skipping vertices already in place leaves an undented mesh, perhaps still shared
            // with other cars, unwritten.
            if (position == original[i]) continue;
            position = MoveTowards(position, original[i], step);
            moved = true;
            if (Distance(position, original[i]) > kRepairedDistance) repaired = false;
        }
        if (moved) RefreshNormals(m);
    }
    for (std::size_t i = 0; i < std::min(nodes.size(), m_originalNodePositions.size()); ++i) {
        if (!nodes[i]) continue;
        Transform& node = *nodes[i];
        node.SetLocalPosition(MoveTowards(node.LocalPosition(), m_originalNodePositions[i], step));
        node.SetLocalRotation(RotateTowards(node.LocalRotation(), m_originalNodeRotations[i], step * kTwistRepairRate));
        if (Distance(node.LocalPosition(), m_originalNodePositions[i]) > kRepairedDistance ||
            Angle(node.LocalRotation(), m_originalNodeRotations[i]) > kRepairedAngle)
            repaired = false;
    }
    return repaired;
}

void VehicleDamage::RestoreColliders() {
    for (std::size_t c = 0; c < std::min(colliders.size(), m_originalColliders.size()); ++c) {
        // An empty record means that there is no shape to return to.
        if (!colliders[c] || m_originalColliders[c].empty()) continue;
        ConvexCollider& collider = *colliders[c];
        if (collider.Mesh()->points == m_originalColliders[c]) continue;
        collider.SetMesh(std::make_shared<CollisionMesh>(m_originalColliders[c], collider.Mesh()->indices));
    }
}

void VehicleDamage::RestoreAll() {
    for (std::size_t m = 0; m < meshes.size() && m < m_originalMeshes.size(); ++m) {
        // Passes over a mesh that isn't this car's own copy: a shared one was not dented here, and
        // one assigned from outside doesn't belong to the records. Before the first dent
        // m_ownMeshes is empty, and the comparison with null skips the renderer.
        if (!meshes[m] || !meshes[m]->mesh || meshes[m]->mesh != (m < m_ownMeshes.size() ? m_ownMeshes[m] : nullptr))
            continue;
        Mesh& mesh = *meshes[m]->mesh;
        const std::vector<Vec3>& original = m_originalMeshes[m];
        const std::vector<Vec3>& normals = m_originalNormals[m];
        for (std::size_t i = 0; i < std::min(mesh.vertices.size(), original.size()); ++i) {
            mesh.vertices[i].position = original[i];
            mesh.vertices[i].normal = normals[i];
        }
        mesh.MarkChanged();
    }
    for (std::size_t i = 0; i < nodes.size() && i < m_originalNodePositions.size(); ++i) {
        if (!nodes[i]) continue;
        nodes[i]->SetLocalPosition(m_originalNodePositions[i]);
        nodes[i]->SetLocalRotation(m_originalNodeRotations[i]);
    }
    RestoreColliders();
}

}  // namespace Torvane
}  // namespace polvera
