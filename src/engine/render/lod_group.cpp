/*
 * Links renderers to their group and picks the level to be seen. Shows asks LevelFor for an index
 * and looks for the renderer in that level; an index outside the levels shows nothing. Sizes come
 * from bounds measured in SetLevels, so later changes to the meshes or their places need
 * RecalculateBounds.
 */
#include "engine/render/lod_group.h"

#include "engine/render/quality.h"

namespace polvera {
namespace {

template <typename Visitor>
void ForEachRenderer(const std::vector<LodLevel>& levels, Visitor visit) {
    for (const LodLevel& level : levels) {
        for (const Ref<MeshRenderer>& renderer : level.renderers) {
            if (renderer) visit(*renderer);
        }
    }
}

}  // namespace

void LodGroup::SetLevels(std::vector<LodLevel> newLevels) {
    // Must come before the new links are made, or a renderer in both lists would end up without
    // its group.
    ForEachRenderer(levels, [](Renderer& each) { each.lodGroup = nullptr; });
    levels = std::move(newLevels);
    ForEachRenderer(levels, [this](Renderer& each) { each.lodGroup = this; });
    RecalculateBounds();
}

void LodGroup::RecalculateBounds() {
    bounds = {};
    const Mat4 toLocal = glm::inverse(transform.Matrix());
    ForEachRenderer(levels, [&](MeshRenderer& each) {
        if (each.mesh) bounds.Include(each.mesh->GetBounds().Transformed(toLocal * each.transform.Matrix()));
    });
}

bool LodGroup::Shows(const Renderer& renderer, const Viewpoint& viewpoint, int maximumLevel) const {
    const int level = LevelFor(viewpoint, maximumLevel);
    return level >= 0 && level < std::ssize(levels) &&
           std::ranges::any_of(levels[std::size_t(level)].renderers,
                               [&](const Ref<MeshRenderer>& each) { return each.Get() == &renderer; });
}

int LodGroup::LevelFor(const Viewpoint& viewpoint, int maximumLevel) const {
    const int count = int(levels.size());
    // Without levels this gives -1, which Shows turns down.
    if (forcedLevel) return std::min(*forcedLevel, count - 1);

    const Vec3 size = glm::abs(bounds.Size() * transform.Scale());
    const float seenSize = std::max({size.x, size.y, size.z}) * Quality::Current().lodBias;
    const float pictureHeight =
        viewpoint.HeightAt(Distance(viewpoint.position, transform.PointToWorld(bounds.Center())));
    // With heights 0.5 and 0.1 and a picture 10 m high, a seen size of 2 m is below 5 m but not
    // below 1 m, so level 1; 0.5 m gives 2, past the end.
    int level = std::clamp(maximumLevel, 0, std::max(count - 1, 0));
    while (level < count && seenSize < levels[std::size_t(level)].screenHeight * pictureHeight) ++level;
    return level;
}

}  // namespace polvera
