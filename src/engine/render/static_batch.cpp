/*
 * Merges the still scenery under a root into few meshes. A walk down the tree sorts triangles into
 * one mesh for each material, layer and cell, in the root's space, and destroys each renderer once
 * its triangles are taken. Only after the walk are the meshes hung under the root, so the walk
 * never meets its own results. A group met on the way gets a separate run with itself as the root.
 */
#include "engine/render/static_batch.h"

#include <array>
#include <map>

#include "engine/render/lod_group.h"

namespace polvera {
namespace {

// The new renderers are given a mesh, materials and a layer and nothing else, so one that relies
// on a shadow flag or a probe would lose it. The test for a mesh also guards Gather, which reads
// its parts.
bool CanMerge(const MeshRenderer& renderer) {
    return renderer.IsEnabled() && renderer.mesh && !renderer.castsShadow && !renderer.isShadowOnly &&
           !renderer.probeAnchor;
}

class Batcher {
public:
    Batcher(SceneObject& root, const BatchSettings& settings) : root(root), settings(settings) {}

    void Run() {
        Gather(root, Mat4(1));
        // The meshes are moved out, so a Batcher is good for one run.
        for (auto& [key, batch] : batches) {
            SceneObject& holder = root.AddChild("Batch");
            holder.SetLayer(key.layer);
            holder.Add<MeshRenderer>(std::make_shared<Mesh>(std::move(batch)), materials[key.material]);
        }
    }

private:
    struct Key {
        std::size_t material;
        int layer, cellX, cellZ;
        auto operator<=>(const Key&) const = default;
    };

    void Gather(SceneObject& object, const Mat4& toRoot) {
        if (object.Find<LodGroup>()) return;
        for (MeshRenderer* renderer : object.FindAll<MeshRenderer>()) {
            if (!CanMerge(*renderer)) continue;
            // Parts and materials pair up by index; what one list has beyond the other is ignored.
            const std::size_t parts = std::min(renderer->mesh->parts.size(), renderer->materials.size());
            for (std::size_t part = 0; part < parts; ++part) Merge(*renderer, part, toRoot);
            // Only after its parts are merged, since Merge reads its mesh. Left in place, it would
            // draw the same triangles twice.
            renderer->DestroyNow();
        }
        for (SceneObject* child : object.Children()) {
            if (settings.leavesOut && settings.leavesOut(*child)) continue;
            const Transform& place = child->transform;
            // A group's batches hang under the group and are in its own space, so they follow when
            // it is moved, shown or hidden.
            if (!child->IsActiveSelf() || (settings.isGroup && settings.isGroup(*child))) {
                BatchStatic(*child, settings);
            } else {
                // The root's own transform is never multiplied in, because the batches become its
                // children and get it from there.
                Gather(*child, toRoot * Compose(place.LocalPosition(), place.LocalRotation(), place.LocalScale()));
            }
        }
    }

    /// Triangle by triangle, so that a long mesh such as a road is cut into cells too.
    void Merge(const MeshRenderer& renderer, std::size_t part, const Mat4& toRoot) {
        const std::vector<Vertex>& vertices = renderer.mesh->vertices;
        const std::vector<std::uint32_t>& indices = renderer.mesh->parts[part];
        const std::size_t material = NumberOf(renderer.materials[part]);
        const glm::mat3 turnNormal = NormalMatrix(toRoot);
        const bool isMirrored = Mirrors(toRoot);

        struct Copy {
            const Mesh* batch = nullptr;
            std::uint32_t index = 0;
        };
        // Remembers for each vertex the batch it last went to, so triangles that share a corner
        // within a cell share the copy. If triangles alternate between cells A, B and A, a shared
        // corner is copied into A twice, which costs memory but looks the same. The addresses stay
        // valid because a std::map does not move its values when it grows.
        std::vector<Copy> copies(vertices.size());
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            // Mirroring turns a triangle's winding round, so its last two corners are swapped to
            // face it the right way again: 0, 1, 2 becomes 0, 2, 1.
            const std::array corners{indices[i], indices[i + 1 + isMirrored], indices[i + 2 - isMirrored]};
            Vec3 middle;
            for (const std::uint32_t corner : corners) middle += vertices[corner].position / 3.0f;
            // The origin is the middle of a cell, so that a small group stays in one piece.
            const Vec3 cell = glm::round(Vec3(toRoot * Vec4(middle, 1)) / settings.cellSize);
            // With cells of 64 metres, a middle at x = 30 falls in cell 0 and one at x = 40 in
            // cell 1. Height plays no part.
            Mesh& batch = batches[{material, renderer.object.Layer(), int(cell.x), int(cell.z)}];
            batch.parts.resize(1);
            for (const std::uint32_t corner : corners) {
                if (copies[corner].batch != &batch) {
                    copies[corner] = {&batch, std::uint32_t(batch.vertices.size())};
                    Vertex& vertex = batch.vertices.emplace_back(vertices[corner]);
                    vertex.position = toRoot * Vec4(vertex.position, 1);
                    vertex.normal = Normalized(turnNormal * vertex.normal);
                }
                batch.parts[0].push_back(copies[corner].index);
            }
        }
    }

    /// Numbered as they are met, so that the batches come in the same order in every run.
    std::size_t NumberOf(const MaterialPtr& material) {
        const auto found = std::ranges::find(materials, material);
        if (found != materials.end()) return std::size_t(found - materials.begin());
        // Only ever appended to, so a number already used in a key keeps its meaning.
        materials.push_back(material);
        return materials.size() - 1;
    }

    SceneObject& root;
    const BatchSettings& settings;
    std::vector<MaterialPtr> materials;
    std::map<Key, Mesh> batches;
};

}  // namespace

void BatchStatic(SceneObject& root, const BatchSettings& settings) {
    Batcher(root, settings).Run();
}

}  // namespace polvera
