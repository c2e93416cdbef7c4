#pragma once

#include <array>

#include "engine/render/lod_group.h"

namespace polvera {

/// On an object with a detail group: its first child near, its second far.
class LODFinder : public Component {
public:
    Ref<LodGroup> lodGroup;
    /// Shares of the picture's height from which each level shows.
    std::array<float, 2> lodPercantages{};

private:
    void OnCreate() override;
    void OnFirstFrame() override;
};

/// On a camera: it draws with coarser detail than the others, skipping the levels below `maxLODLevel`.
class RenderCustomLODLevel : public Component {
public:
    int maxLODLevel = 1;
    /// The limit that the other cameras keep.
    int originalLodLevel = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace polvera
