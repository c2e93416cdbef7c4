/*
 * Swaps the road's renderers between paired high and low materials. OnCreate gathers the renderers
 * on the road layers and makes the first choice; after that the settings-changed event leads to
 * SetQualitySettings. A device of the lowest tier gets the low materials whatever is saved, while
 * others follow the saved setting, where 0 means low.
 */
#include "game/car/rendering/road_material_changer.h"

#include "engine/core/log.h"
#include "game/foundation/data/save_manager.h"
#include "game/foundation/event_manager.h"
#include "game/foundation/settings/game_settings_manager.h"
#include "platform/build.h"

namespace polvera {
namespace {

/// Without the settings manager there is no tier to follow, and the road keeps the materials it was made with.
std::optional<bool> IsLowestDevice() {
    if (!GameSettingsManager::Instance) return std::nullopt;
    return GameSettingsManager::Instance->DeviceTier() == GraphicsTier::Tier1;
}

}  // namespace

void RoadMaterialChanger::OnCreate() {
    object.Visit([this](SceneObject& each) {
        if (!layer.Contains(each.Layer())) return;
        if (auto* renderer = each.Find<MeshRenderer>()) roadMeshes.emplace_back(renderer);
    });
    if (roadMeshes.empty()) {
        Log::Error("Hic Road layerli gameObject bulunamadi!!!!");
        return;
    }
    // Must be set before the call to SetQualitySettings below, which does nothing without it. With
    // no road found it stays false, and later settings events are ignored too.
    hasRoad = true;
    if (Build::IsDebug()) {
        if (!layer.Contains(roadLayerInt)) Log::Error("Layer, Road olarak secilmemis!!!!");
        if (hiLowMatDict.IsEmpty()) Log::Error("road Material  tanimlanmamis!!!");
    }
    const std::optional<bool> isLowest = IsLowestDevice();
    if (!isLowest) return;
    if (!*isLowest) {
        SetQualitySettings();
    } else if (!IsCurrentMatLowQuality()) {
        ChangeMat(true);
    }
}

void RoadMaterialChanger::OnEnable() {
    Listen(EventManager::OnSettingsChanged, &RoadMaterialChanger::SetQualitySettings);
}

void RoadMaterialChanger::SetQualitySettings() {
    // A missing settings manager counts as the lowest device here, so the materials are left alone
    // in both cases.
    if (!hasRoad || IsLowestDevice().value_or(true)) return;
    const bool wantsLow = SaveManager::GetQualitySettingSetting() == 0;
    const bool isLow = IsCurrentMatLowQuality();
    // Swaps only on a mismatch: a saved 2 with low materials showing brings the high ones back,
    // and a saved 0 with low ones showing changes nothing.
    if (!wantsLow && isLow) ChangeMat(false);
    if (wantsLow && !isLow) ChangeMat(true);
}

bool RoadMaterialChanger::IsCurrentMatLowQuality() const {
    if (roadMeshes.empty() || !roadMeshes.front()) return false;
    // Judges the whole road by its first renderer, where one low material in any slot is enough.
    // This relies on all the renderers being swapped together, as ChangeMat does.
    return std::ranges::any_of(roadMeshes.front()->materials, [this](const MaterialPtr& material) {
        return std::ranges::any_of(hiLowMatDict.entries, [&](const auto& entry) { return entry.second == material; });
    });
}

void RoadMaterialChanger::ChangeMat(bool changeToLow) {
    for (const Ref<MeshRenderer>& renderer : roadMeshes) {
        if (!renderer) continue;
        // Changes a copy while comparing with the untouched originals. A material that is low in
        // one pair and high in another is therefore swapped once, not carried on through the
        // second pair.
        std::vector<MaterialPtr> swapped = renderer->materials;
        for (std::size_t slot = 0; slot < swapped.size(); ++slot) {
            const MaterialPtr& current = renderer->materials[slot];
            // A material without a pair keeps its slot. If several pairs match, the last one wins.
            for (const auto& [high, low] : hiLowMatDict.entries) {
                if (changeToLow && high == current) swapped[slot] = low;
                if (!changeToLow && low == current) swapped[slot] = high;
            }
        }
        renderer->materials = std::move(swapped);
    }
}

}  // namespace polvera
