#pragma once

#include <memory>
#include <vector>

#include "engine/input/key.h"
#include "engine/scene/component.h"

namespace polvera {

class ConvexCollider;
class Mesh;
class MeshRenderer;

inline namespace Torvane {

class VehicleController;

/// Beside the car's VehicleController: each impact it reports pushes the vertices of the listed meshes and collision
/// meshes in round the point of impact, and shifts and twists the listed parts; a repair moves them back gradually.
/// A renderer's mesh is copied at the first dent, so that other cars that share it stay whole. The lists are taken as
/// they stand when it is enabled.
class VehicleDamage : public Component {
public:
    std::vector<Ref<MeshRenderer>> meshes;
    std::vector<Ref<ConvexCollider>> colliders;
    std::vector<Ref<Transform>> nodes;

    /// m/s: slower impacts do nothing.
    float minVelocity = 1;
    float multiplier = 1;
    /// m: reach of a dent round the point of impact.
    float damageRadius = 1;
    /// m: how far a vertex or part may ever be from its undamaged place.
    float maxDisplacement = 0.5f;
    /// m: random extra push of each vertex or part a dent moves.
    float maxVertexFracture = 0.1f;
    /// m: reach of the twisting of parts.
    float nodeDamageRadius = 0.5f;
    /// Degrees per axis per impact, at most, and at the point of impact.
    float maxNodeRotation = 14;
    float nodeRotationRate = 10;
    /// m/s of repair.
    float vertexRepairRate = 0.1f;
    bool enableRepairKey = true;
    Key repairKey = Key::R;

    bool isRepairing() const { return m_repairing; }
    /// Sums of the mean displacement of each impact, m; parts' twist counts in 45-degree units.
    float meshDamage() const { return m_meshDamage; }
    float colliderDamage() const { return m_colliderDamage; }
    float nodeDamage() const { return m_nodeDamage; }

    void Repair() { m_repairing = true; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void ProcessImpact();

    float DeformMesh(Mesh& mesh, const std::vector<Vec3>& original, const Transform& space, Vec3 point,
                     Vec3 velocity) const;
    float DeformColliders(Vec3 point, Vec3 velocity);
    /// The twist is bounded per impact, not from the undamaged rotation.
    float DeformNode(Transform& node, Vec3 originalPosition, Vec3 point, Vec3 velocity) const;
    /// The renderer's mesh, made this car's own first.
    Mesh& OwnMesh(std::size_t index);
    /// Turns each normal of the mesh as far as the dents have turned the surface under it, so that the body keeps its
    /// creases and shading wherever it is whole.
    void RefreshNormals(std::size_t index);
    bool RepairStep(float deltaTime);
    void RestoreColliders();
    void RestoreAll();
    void ClearDamage();

    Ref<VehicleController> m_vehicle;
    std::vector<std::vector<Vec3>> m_originalMeshes;
    std::vector<std::vector<Vec3>> m_originalNormals;
    /// The undamaged mesh's normals as smoothing would make them, which the dents are measured against.
    std::vector<std::vector<Vec3>> m_smoothNormals;
    std::vector<std::vector<Vec3>> m_originalColliders;
    std::vector<Vec3> m_originalNodePositions;
    std::vector<Quat> m_originalNodeRotations;
    std::vector<std::shared_ptr<Mesh>> m_ownMeshes;
    bool m_repairing = false;
    float m_meshDamage = 0;
    float m_colliderDamage = 0;
    float m_nodeDamage = 0;
};

}  // namespace Torvane
}  // namespace polvera
