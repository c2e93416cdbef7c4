#pragma once

#include <optional>
#include <vector>

#include "engine/render/renderer.h"

namespace polvera {

struct LodLevel {
    /// The level is shown while the group is at least this share of the picture's height.
    float screenHeight = 0;
    std::vector<Ref<MeshRenderer>> renderers;
};

/// Shows one of several versions of a thing, by how large it looks. Below the last level's height it shows none.
class LodGroup : public Component {
public:
    /// The most detailed first.
    const std::vector<LodLevel>& Levels() const { return levels; }
    /// Also recalculates the bounds.
    void SetLevels(std::vector<LodLevel> newLevels);
    /// Measures the levels' meshes.
    void RecalculateBounds();

    /// Shown whatever the size and the maximum level.
    std::optional<int> forcedLevel;

    /// `maximumLevel` is the most detailed one allowed.
    bool Shows(const Renderer& renderer, const Viewpoint& viewpoint, int maximumLevel) const;

private:
    int LevelFor(const Viewpoint& viewpoint, int maximumLevel) const;

    std::vector<LodLevel> levels;
    Bounds bounds;  // in the object's space
};

}  // namespace polvera
