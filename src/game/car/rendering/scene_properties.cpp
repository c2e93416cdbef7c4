/*
 * Applies the active scene's table of drawing distances and colour grading to its cameras. Init
 * loads the table, ForTier shortens the distances for the active quality, and the Apply methods
 * pass the results to the components on each camera. The cinematic camera is served only while
 * `isCinematicClosed` is false; a tutorial or the end of the cinematic sets that flag.
 */
#include "game/car/rendering/scene_properties.h"

#include "engine/core/resources.h"
#include "engine/scene/scenes.h"
#include "game/car/cinematic/cinematic_controller.h"
#include "game/foundation/event_manager.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/settings/game_settings_manager.h"

namespace polvera {
namespace {

constexpr char kHiddenInLowTag[] = "HiddenInLow";
constexpr char kCinematicCameraPath[] = "Cinematic Objects/Cinematic Camera";
/// The tier's amount of decorative objects from which every one is drawn as far as the table says.
constexpr int kFullObjectAmount = 2;

// Points at the live settings, or is null without a manager. Callers must handle null: ForTier
// then keeps the full distances and ApplyColorGrading turns grading off.
const GameQualitySettings* ActiveQuality() {
    return GameSettingsManager::Instance ? &GameSettingsManager::Instance->activeGameQualitySettings : nullptr;
}

}  // namespace

// Layer_Based_Culling

void Layer_Based_Culling::OnCreate() {
    // Collected up front because the tag search finds active objects only: once hidden, they could
    // not be found again to be shown.
    for (SceneObject* each : FindAllWithTag(kHiddenInLowTag)) hiddenInLow.emplace_back(each);
}

std::array<float, kLayerCount> Layer_Based_Culling::CullDistances(const Record& record) {
    // Starts every layer at 0, which means no limit of its own. The index is the layer's number,
    // so a `culling_3` of 300 lands at 13.
    std::array<float, kLayerCount> distances{};
    distances[kRoadLayer] = float(record.cullingRoad);
    distances[kCulling1Layer] = float(record.culling_1);
    distances[kCulling2Layer] = float(record.culling_2);
    distances[kCulling3Layer] = float(record.culling_3);
    distances[kCulling4Layer] = float(record.culling_4);
    distances[kCulling5Layer] = float(record.culling_5);
    distances[kGuiLayer] = float(record.cullingGUI);
    return distances;
}

void Layer_Based_Culling::SetLayerCullDistances() {
    // Uses the record stored last, so LayerBasedCulling has to be called before it.
    if (auto* camera = object.Find<Camera>()) camera->layerCullDistances = CullDistances(layerBasedCulling);
}

void Layer_Based_Culling::HideObjectsInLow(bool value) {
    for (const Ref<SceneObject>& each : hiddenInLow) {
        if (each) each->SetActive(!value);
    }
}

// ScenePropertiesManager

void ScenePropertiesManager::OnEnable() {
    // A tutorial counts the cinematic as over from the start. Init has to run after this to leave
    // the cinematic camera alone.
    if (GameManager::Instance && GameManager::Instance->isTutorialOn) isCinematicClosed = true;
    Listen(EventManager::OnCinematicFinished, &ScenePropertiesManager::CinematicFinishedAction);
}

void ScenePropertiesManager::Init() {
    Camera* main = Camera::Main();
    // Without a main camera nothing is applied, not even to the cinematic camera.
    if (!main) return;
    const std::shared_ptr<const SceneProperties_SO> table =
        Resources::Load<const SceneProperties_SO>(SceneProperties_SO::PathOf(Scenes::ActiveName()));
    const SceneProperties_SO::LayerBasedCulling distances = ForTier(*table);

    if (SceneObject* cinematicCamera = isCinematicClosed ? nullptr : FindObject(kCinematicCameraPath)) {
        if (auto* culling = cinematicCamera->Find<Layer_Based_Culling>()) ApplyCulling(*culling, distances);
        if (auto* grading = cinematicCamera->Find<ColorGrading>()) ApplyColorGrading(*grading, *table);
        if (SceneObject* parent = cinematicCamera->Parent()) {
            if (auto* controller = parent->Find<CinematicController>())
                controller->SetFloorMaterialTilingValues(*table);
        }
    }
    if (auto* culling = main->object.Find<Layer_Based_Culling>()) ApplyCulling(*culling, distances);
    if (auto* grading = main->object.Find<ColorGrading>()) ApplyColorGrading(*grading, *table);
}

SceneProperties_SO::LayerBasedCulling ScenePropertiesManager::ForTier(const SceneProperties_SO& table) {
    // Works on a copy, so the shared table stays unchanged and a repeated Init shortens the
    // original distances again, not the shortened ones.
    SceneProperties_SO::LayerBasedCulling record = table.M_LayerBasedCulling();
    const GameQualitySettings* quality = ActiveQuality();
    if (!quality || quality->objectAmountTier >= kFullObjectAmount) return record;
    // Fewer decorations: the props and buildings give way sooner. The road, the horizon and the canvases stay.
    for (int* distance : {&record.culling_1, &record.culling_2, &record.culling_3, &record.culling_4}) {
        // A 0 is skipped because it means no limit. For the same reason a result may not fall to
        // 0: with a share of 0.6, 200 becomes 120, but 1 would be cut to 0 and draw to the far
        // plane, so it stays 1.
        if (*distance > 0) *distance = std::max(1, int(float(*distance) * table.fewerObjectsShare));
    }
    return record;
}

void ScenePropertiesManager::ApplyCulling(Layer_Based_Culling& culling,
                                          const SceneProperties_SO::LayerBasedCulling& record) {
    // Stored first, because the next call reads the record back from the component.
    culling.LayerBasedCulling(record);
    culling.SetLayerCullDistances();
}

void ScenePropertiesManager::ApplyColorGrading(ColorGrading& grading, const SceneProperties_SO& table) {
    const GameQualitySettings* quality = ActiveQuality();
    if (!quality || !quality->colorCorrection) {
        grading.SetEnabled(false);
        return;
    }
    // Turned on explicitly, since an earlier call may have disabled it under other settings.
    grading.SetEnabled(true);
    const SceneProperties_SO::ColorGradingValues values = table.M_ColorGrading();
    grading.blendAmount = values.blendAmount;
    grading.blendTable = values.blendLookupTexture;
    grading.table = values.lookupTexture;
}

}  // namespace polvera
