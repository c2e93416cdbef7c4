#include "game/car/rendering/level_of_detail.h"

#include "engine/render/camera.h"
#include "engine/render/quality.h"
#include "game/foundation/data/save_manager.h"
#include "game/foundation/game_manager.h"

namespace polvera {
namespace {

/// The height of a level that has no child to show.
constexpr float kEmptyLevelHeight = 0.1f;

}  // namespace

void LODFinder::OnCreate() {
    lodPercantages = {0.4f, 0.01f};
    lodGroup = object.Find<LodGroup>();
    if (!lodGroup) return;
    std::vector<LodLevel> levels;
    for (int level = 0; level < 2; ++level) {
        MeshRenderer* renderer = level < object.ChildCount() ? object.Child(level).Find<MeshRenderer>() : nullptr;
        if (renderer) {
            levels.push_back({.screenHeight = lodPercantages[std::size_t(level)], .renderers = {renderer}});
        } else {
            levels.push_back({.screenHeight = kEmptyLevelHeight});
        }
    }
    lodGroup->SetLevels(std::move(levels));
}

void LODFinder::OnFirstFrame() {
    // The garage always shows the detailed one, except at the lowest tier.
    if (lodGroup && GameManager::IsMenuScene() && SaveManager::GetQualitySettingSetting() > 0)
        lodGroup->forcedLevel = 0;
}

// The camera's own limit is the one its drawing uses, so the global limit never has to change and change back.
void RenderCustomLODLevel::OnEnable() {
    originalLodLevel = Quality::Current().maximumLodLevel;
    if (auto* camera = object.Find<Camera>()) camera->maximumLodLevel = maxLODLevel;
}

void RenderCustomLODLevel::OnDisable() {
    if (auto* camera = object.Find<Camera>()) camera->maximumLodLevel.reset();
}

}  // namespace polvera
