/*
 * Folds the meshes of child renderers into one, so that a figure of many parts costs one draw for
 * each material. OnCreate picks the children once, with the first one's materials as the standard,
 * and switches them off. MeshFor then has Merge rebuild the mesh at most once a frame from the
 * children's current transforms.
 */
#include "engine/render/mesh_merging_renderer.h"

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace polvera {

void MeshMergingRenderer::OnCreate() {
    for (MeshRenderer* part : object.FindAllInChildren<MeshRenderer>(Inactive::Include)) {
        if (!part->mesh) continue;
        if (materials.empty()) {
            materials = part->materials;
            castsShadow = part->castsShadow;
            probeAnchor = part->probeAnchor;
        }
        // A child with other materials, or the same in another order, stays enabled and draws
        // itself.
        if (part->materials != materials) continue;
        part->SetEnabled(false);
        parts.emplace_back(*part);
    }
}

const Mesh* MeshMergingRenderer::MeshFor(const Viewpoint&) {
    if (parts.empty()) return nullptr;
    // Every camera of a frame sees the figure in one pose.
    if (mergedFrame != Time::FrameCount()) {
        Merge();
        mergedFrame = Time::FrameCount();
    }
    return &merged;
}

void MeshMergingRenderer::Merge() {
    merged.vertices.clear();
    merged.parts.assign(materials.size(), {});
    const Mat4 fromWorld = glm::inverse(transform.Matrix());
    for (const Ref<MeshRenderer>& part : parts) {
        // Asks about the object, not the renderer, because OnCreate has disabled the renderer.
        if (!part || !part->object.IsActive()) continue;
        const Mesh& mesh = *part->mesh;
        const Mat4 toHere = fromWorld * part->transform.Matrix();
        // The inverse transpose keeps normals square to their surface under uneven scaling.
        const glm::mat3 turnNormal = glm::inverseTranspose(glm::mat3(toHere));
        // Indices shift by the vertices already merged: after a part of 24 vertices, the next
        // one's corner 5 becomes 29.
        const auto first = std::uint32_t(merged.vertices.size());
        for (Vertex vertex : mesh.vertices) {
            vertex.position = Vec3(toHere * Vec4(vertex.position, 1));
            vertex.normal = Normalized(turnNormal * vertex.normal);
            merged.vertices.push_back(vertex);
        }
        for (std::size_t index = 0; index < mesh.parts.size() && index < merged.parts.size(); ++index) {
            for (const std::uint32_t corner : mesh.parts[index]) merged.parts[index].push_back(first + corner);
        }
    }
    merged.MarkChanged();
}

}  // namespace polvera
