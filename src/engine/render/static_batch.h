#pragma once

#include <functional>

#include "engine/scene/scene_object.h"

namespace polvera {

struct BatchSettings {
    /// The side of the squares of ground that are culled as one, in metres.
    float cellSize = 64;
    /// Objects that stay as they are, with everything under them: whatever moves, or is looked up for its renderer.
    std::function<bool(const SceneObject&)> leavesOut;
    /// Objects that get batches of their own, so that each can still be hidden or moved as a whole.
    std::function<bool(const SceneObject&)> isGroup = [](const SceneObject& each) { return !each.tag.empty(); };
};

/// Replaces the MeshRenderers at and under `root` with new children named "Batch": one for each material, layer and
/// cell. The objects themselves stay, and materials stay shared, so changing one still changes the scenery.
/// An inactive object is a group. Disabled renderers, shadow casters and levels of detail are left out.
void BatchStatic(SceneObject& root, const BatchSettings& settings = {});

}  // namespace polvera
