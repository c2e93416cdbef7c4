/*
 * Decides what a view draws and in what order. Gather asks the running renderers for their meshes,
 * tests the bounds against the view, and splits the parts into solid, see-through and
 * shadow-casting lists. AddVisible gives visible items a rank, by which Gather finally sorts. A
 * part can be in a visible list and among the shadow casters at once.
 */
#include "engine/render/pipeline/draw_list.h"

#include <limits>

#include "engine/render/lod_group.h"
#include "engine/render/quality.h"

namespace polvera {
namespace {

// Outlives the lists, because items keep a pointer to their matrix.
const Mat4 kInWorldSpace(1);

bool IsSeeThrough(Shader shader) {
    return shader == Shader::Glass || shader == Shader::Blended || shader == Shader::Additive ||
           shader == Shader::Smoke;
}

bool IsChosen(const Renderer& renderer, const View& view) {
    if (!view.camera.cullingMask.Contains(renderer.object.Layer())) return false;
    if (!renderer.lodGroup || !renderer.lodGroup->IsRunning()) return true;
    const int maximumLevel = view.camera.maximumLodLevel.value_or(Quality::Current().maximumLodLevel);
    return renderer.lodGroup->Shows(renderer, view.viewpoint, maximumLevel);
}

}  // namespace

void DrawList::Gather(const View& view) {
    for (auto* items : {&solid, &seeThrough, &shadowCasters}) items->clear();
    const Frustum frustum(view.toClip);
    // With no sun that casts shadows, -1 lies below any distance, so nothing passes the test for
    // casters.
    const float shadowDistance = view.sun && view.sun->castsShadows ? view.sun->shadowDistance : -1;

    for (Renderer* renderer : Renderer::Running()) {
        // The mesh must be made before culling, since the bounds come from it.
        const Mesh* mesh = IsChosen(*renderer, view) ? renderer->MeshFor(view.viewpoint) : nullptr;
        if (!mesh) continue;
        const Mat4& toWorld = renderer->IsInWorldSpace() ? kInWorldSpace : renderer->transform.Matrix();
        const Bounds bounds = mesh->GetBounds().Transformed(toWorld);
        if (!view.Shows(renderer->object.Layer(), bounds)) continue;

        const bool isVisible = !renderer->isShadowOnly && frustum.Touches(bounds);
        const bool casts = (renderer->castsShadow || renderer->isShadowOnly) &&
                           Distance(bounds, view.viewpoint.position) <= shadowDistance;
        for (std::size_t part = 0; part < mesh->parts.size(); ++part) {
            if (mesh->parts[part].empty()) continue;
            // A part beyond the end of the materials is not drawn, but can still cast a shadow.
            const Material* material = part < renderer->materials.size() ? renderer->materials[part].get() : nullptr;
            const DrawItem item{renderer, mesh, part, material, &toWorld, bounds};
            if (isVisible && material) AddVisible(item, view.viewpoint.position);
            if (casts) shadowCasters.push_back(item);
        }
    }
    // Stable, so that items of equal rank keep their order from frame to frame and do not flicker.
    for (auto* items : {&solid, &seeThrough}) std::ranges::stable_sort(*items, {}, &DrawItem::rank);
}

void DrawList::AddVisible(DrawItem item, Vec3 eye) {
    constexpr float kLast = std::numeric_limits<float>::max();
    const float distance = Distance(item.bounds.Center(), eye);
    if (IsSeeThrough(item.material->shader)) {
        // Items with a positive bias come first, the smallest bias leading; the rest share the
        // largest float and so follow. Within a group, negated distance puts the farthest first.
        const float bias = item.material->Get("_DepthBias", 0.0f);
        item.rank = {bias > 0 ? bias : kLast, -distance};
        seeThrough.push_back(item);
    } else {
        // The ground hides nothing and much stands on it, so whatever is wide and flat waits for the rest.
        const Vec3 size = item.bounds.Size();
        // A slab 10 wide and 0.4 high counts as ground, as 8 is less than 10; at 0.6 high it gives
        // 12 and does not. Among ground items the highest top is drawn first, to hide what lies
        // beneath it.
        const bool isGround = size.y * 20 < std::min(size.x, size.z);
        item.rank = isGround ? std::pair(1.0f, -item.bounds.max.y) : std::pair(0.0f, distance);
        solid.push_back(item);
    }
}

}  // namespace polvera
