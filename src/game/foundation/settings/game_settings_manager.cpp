#include "game/foundation/settings/game_settings_manager.h"

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/render/environment.h"
#include "engine/render/quality.h"
#include "game/car/effects/tire_particle_emitter.h"
#include "game/car/effects/vehicle_tire_effects.h"
#include "game/car/rendering/scene_properties.h"
#include "game/foundation/data/save_manager.h"
#include "game/foundation/event_manager.h"
#include "game/foundation/game_constants.h"
#include "game/foundation/game_manager.h"
#include "game/online/live_ops_manager.h"

namespace polvera {
namespace {

constexpr int kTargetFrameRate = 45;
constexpr int kStandardWidth = 1280;
constexpr int kBestWidth = 1920;

}  // namespace

void GameSettingsManager::OnCreate() {
    if (!KeepAsInstance()) return;
    activeGameQualitySettings.SetSettingsBasedOnUserSelectedTier(SaveManager::GetQualitySettingSetting());
    scrWidthOfOriginalDevice = Screen::Width();
    GameConstants::Instance->aspectRatio = float(Screen::Height()) / float(Screen::Width());
    Time::SetTargetFrameRate(kTargetFrameRate);
}

void GameSettingsManager::OnEnable() {
    Listen(EventManager::OnCarLoaded, &GameSettingsManager::CarLoadedAction);
}

void GameSettingsManager::CarLoadedAction(VehicleController& vehicle) {
    vehicleController = vehicle;
    SetTrackBasedQualitySettings();
}

void GameSettingsManager::SetTrackBasedQualitySettings() const {
    if (GameManager::IsMenuScene() || GameManager::IsFirstScene() || !vehicleController) return;
    const GameQualitySettings& settings = activeGameQualitySettings;
    if (SceneObject* shadow = vehicleController->object.FindChild("Shadow Caster")) {
        shadow->SetActive(settings.proxyShadowOn);
    }
    if (auto* effects = vehicleController->object.Find<VehicleTireEffects>()) {
        effects->isSkidmarksEnabled = settings.skidmarksOn;
    }
    if (SceneObject* ground = FindWithTag("GroundMaterialManager")) {
        if (SceneObject* marks = ground->FindChild("Skidmarks Renderer")) marks->SetActive(settings.skidmarksOn);
        if (SceneObject* smoke = ground->FindChild("Smoke Emitter")) {
            if (auto* emitter = smoke->Find<TireParticleEmitter>())
                emitter->emissionRate = float(settings.smokeEmissionRate);
        }
    }
    // A track without a low sun keeps its only one.
    const auto named = [](std::string_view name) {
        return AllObjects().Search([name](const SceneObject& each) { return each.name == name; }, Inactive::Include);
    };
    SceneObject* high = named("Directional Light (High)");
    SceneObject* low = named("Directional Light (Low)");
    if (high && low) {
        high->SetActive(settings.useHighQualityLight);
        low->SetActive(!settings.useHighQualityLight);
    }
    if (SceneObject* camera = FindWithTag("MainCamera")) {
        if (auto* culling = camera->Find<Layer_Based_Culling>())
            culling->HideObjectsInLow(SaveManager::GetQualitySettingSetting() == 0);
    }
    if (SceneObject* properties = FindObject("Scene Properties Manager")) {
        if (auto* manager = properties->Find<ScenePropertiesManager>()) manager->Init();
    }
}

void GameSettingsManager::SetQualitySettings() const {
    Quality& quality = Quality::Current();
    quality.textureLimit = activeGameQualitySettings.masterTextureLimit;
    quality.antiAliasing = activeGameQualitySettings.antiAliasing;
    quality.lodBias = activeGameQualitySettings.lodBias;

    const bool isPlainMenu =
        GameManager::IsMenuScene() && LiveOpsManager::Instance->CurrentSpecialDay() == SpecialDays::EveryDay;
    if (isPlainMenu && Environment::Active()) Environment::Active()->fog.isOn = false;
}

void GameSettingsManager::SetResolution() const {
    if (const std::optional<int> width =
            TargetWidth(SaveManager::GetQualitySettingSetting(), scrWidthOfOriginalDevice)) {
        Quality::Current().renderScale = std::min(float(*width) / float(scrWidthOfOriginalDevice), 1.0f);
    }
}

std::optional<int> GameSettingsManager::TargetWidth(int tier, int deviceWidth) {
    // A small screen has fewer pixels to spare, so the low tiers take less away from it.
    const bool isSmall = deviceWidth < kStandardWidth;
    const int baseWidth = std::min(deviceWidth, kStandardWidth);
    switch (tier) {
        case 0: return baseWidth * (isSmall ? 90 : 80) / 100;
        case 1: return baseWidth * (isSmall ? 95 : 90) / 100;
        case 2: return baseWidth;
        case 3: return deviceWidth < kBestWidth ? kStandardWidth : kBestWidth;
        default: return std::nullopt;
    }
}

}  // namespace polvera
