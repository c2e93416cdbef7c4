/*
 * Turns the saved quality tier into engine and scene state. OnCreate records the screen's size and
 * the ratios that suit it, and the later methods work from those values and from
 * activeGameQualitySettings. SetQualitySettings covers engine-wide values, SetResolution the
 * render scale, and SetTrackBasedQualitySettings the objects of a track, which also runs whenever
 * a car has loaded. The target width comes from one chain, FitTo, RatioOf and WidthAt, shared by
 * the static and the member TargetWidth.
 */
#include "game/foundation/settings/game_settings_manager.h"

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/quality.h"
#include "game/car/effects/tire_particle_emitter.h"
#include "game/car/effects/vehicle_tire_effects.h"
#include "game/car/rendering/scene_properties.h"
#include "game/foundation/data/save_manager.h"
#include "game/foundation/event_manager.h"
#include "game/foundation/game_constants.h"
#include "game/foundation/game_manager.h"
#include "game/online/consent/gdpr_consent.h"
#include "game/online/live_ops_manager.h"
#include "platform/links.h"
#include "platform/settings.h"

namespace polvera {
namespace {

// Set at start, and the fallback for a rate that SetFrameAndVsync does not accept.
constexpr int kTargetFrameRate = 45;

/// What the ratios of the two lowest tiers are shares of.
struct ScreenFit {
    // The width that percentage ratios apply to: the device's own, or the allowed maximum on a
    // wider screen.
    int changeableWidth;
    ResolutionRatio low, medium;
};

ScreenFit FitTo(int deviceWidth, int maxWidth) {
    // A small screen has fewer pixels to spare, so the low tiers take less away from it.
    if (deviceWidth < maxWidth) return {deviceWidth, ResolutionRatio::Low, ResolutionRatio::Medium};
    // A device exactly at the maximum belongs here too.
    return {maxWidth, ResolutionRatio::Very_Low, ResolutionRatio::Low};
}

std::optional<ResolutionRatio> RatioOf(int tier, const ScreenFit& fit) {
    switch (tier) {
        case 0: return fit.low;
        case 1: return fit.medium;
        case 2: return ResolutionRatio::High;
        case 3: return ResolutionRatio::Best;
        // Callers take the empty answer as "change nothing".
        default: return std::nullopt;
    }
}

int WidthAt(ResolutionRatio ratio, int changeableWidth, int deviceWidth, int maxWidth1, int maxWidth2) {
    // Best is no percentage but a choice between the two limits. With limits of 1000 and 2000, a
    // device 1500 wide aims at 1000 and one 2400 wide at 2000. The other ratios are percentages: a
    // value of 50 on a changeable width of 1600 gives 800.
    const int target = ratio == ResolutionRatio::Best ? (deviceWidth < maxWidth2 ? maxWidth1 : maxWidth2)
                                                      : int(float(ratio) * float(changeableWidth) * 0.01f);
    // Never more than the device has: with the same limits, a device 800 wide aims at 1000 and
    // gets 800.
    return std::min(target, deviceWidth);
}

}  // namespace

void GameSettingsManager::OnCreate() {
    // When this object is not the one kept, it must leave the shared constants and the frame rate
    // alone.
    if (!KeepAsInstance()) return;
    activeGameQualitySettings.SetSettingsBasedOnUserSelectedTier(SaveManager::GetQualitySettingSetting());
    // Height over width, so 1920 by 1080 gives 0.5625. Without the casts the integer division
    // would give 0.
    aspectRatio = float(Screen::Height()) / float(Screen::Width());
    GameConstants::Instance->aspectRatio = aspectRatio;
    // Kept as the base for the render scale, which is a share of this width.
    scrWidthOfOriginalDevice = Screen::Width();
    const ScreenFit fit = FitTo(scrWidthOfOriginalDevice, maxAllowedScrWidth_1);
    scrWidthChangeable = fit.changeableWidth;
    ratio_LOW = fit.low;
    ratio_MEDIUM = fit.medium;
    vSyncCount = 0;
    Time::SetTargetFrameRate(kTargetFrameRate);
}

void GameSettingsManager::OnEnable() {
    Listen(EventManager::OnCarLoaded, &GameSettingsManager::CarLoadedAction);
}

void GameSettingsManager::CarLoadedAction(VehicleController& vehicle) {
    // Remembered so that a later change of settings can be applied to the same car without a new
    // event.
    vehicleController = vehicle;
    SetTrackBasedQualitySettings();
}

void GameSettingsManager::SetTrackBasedQualitySettings() const {
    // Without a car nothing is applied, not even to the map; CarLoadedAction calls again once
    // there is one. Below, an object that the scene lacks is simply passed over.
    if (GameManager::IsMenuScene() || GameManager::IsFirstScene() || !vehicleController) return;
    const GameQualitySettings& settings = activeGameQualitySettings;
    if (SceneObject* shadow = vehicleController->object.FindChild("Shadow Caster")) {
        shadow->SetActive(settings.proxyShadowOn);
    }
    if (auto* effects = vehicleController->object.Find<VehicleTireEffects>()) {
        effects->isSkidmarksEnabled = settings.skidmarksOn;
    }
    if (SceneObject* ground = FindWithTag("GroundMaterialManager")) {
        // Skid marks have two switches, the car's effects above and the ground's shared renderer
        // here, and both follow the same setting.
        if (SceneObject* marks = ground->FindChild("Skidmarks Renderer")) marks->SetActive(settings.skidmarksOn);
        if (SceneObject* smoke = ground->FindChild("Smoke Emitter")) {
            if (auto* emitter = smoke->Find<TireParticleEmitter>())
                emitter->emissionRate = float(settings.smokeEmissionRate);
        }
    }
    if (SceneObject* map = FindWithTag("TrackMap")) {
        // Inactive lights have to be included: one of the two kinds is switched off at any tier,
        // and it could not be found again to be switched on.
        for (Light* light : map->FindAllInChildren<Light>(Inactive::Include)) {
            if (light->object.name == highQualityLight) light->object.SetActive(settings.useHighQualityLight);
            if (light->object.name == lowQualityLight) light->object.SetActive(!settings.useHighQualityLight);
        }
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

    // On a special day the menu's fog is left as it is.
    const bool isPlainMenu =
        GameManager::IsMenuScene() && LiveOpsManager::Instance->CurrentSpecialDay() == SpecialDays::EveryDay;
    if (isPlainMenu && Environment::Active()) Environment::Active()->fog.isOn = false;
}

void GameSettingsManager::SetResolution() const {
    // The engine draws the 3D picture into a target of its own at this share of the screen, in the menu and in the
    // races alike, and shows it over the whole screen under an interface at the screen's own size.
    if (const std::optional<int> width = TargetWidth(SaveManager::GetQualitySettingSetting())) {
        Quality::Current().renderScale = std::min(float(*width) / float(scrWidthOfOriginalDevice), 1.0f);
    }
}

// Needs no manager: it works out the fit afresh for the given device width from the class's
// constant limits.
std::optional<int> GameSettingsManager::TargetWidth(int tier, int deviceWidth) {
    const ScreenFit fit = FitTo(deviceWidth, kMaxWidth1);
    const std::optional<ResolutionRatio> ratio = RatioOf(tier, fit);
    if (!ratio) return std::nullopt;
    return WidthAt(*ratio, fit.changeableWidth, deviceWidth, kMaxWidth1, kMaxWidth2);
}

std::optional<int> GameSettingsManager::TargetWidth(int tier) const {
    // Uses the fit recorded in OnCreate and this object's own limits, so it holds only after
    // OnCreate has run.
    const std::optional<ResolutionRatio> ratio = RatioOf(tier, {scrWidthChangeable, ratio_LOW, ratio_MEDIUM});
    if (!ratio) return std::nullopt;
    return WidthAt(*ratio, scrWidthChangeable, scrWidthOfOriginalDevice, maxAllowedScrWidth_1, maxAllowedScrWidth_2);
}
void GameSettingsManager::SetFrameAndVsync(int Vsync, int Fps) {
    // Values out of range are replaced, not clamped: a Vsync of 5 becomes 0, and an Fps of 120
    // becomes 45, not 60.
    vSyncCount = Vsync >= 0 && Vsync <= 2 ? Vsync : 0;
    Time::SetTargetFrameRate(Fps == 30 || Fps == 45 || Fps == 60 ? Fps : kTargetFrameRate);
}

void GameSettingsManager::ShowGDPRPanel() {
    // The consent module puts its panel here; its privacy choices are its own to show.
    SceneObject* panel = object.FindChild("GDPR Panel");
    if (!panel) return;
    panel->SetActive(true);
    // The panel is shown before the consent module is asked to fill it, and shows even when that
    // module is absent.
    if (GDPR_Consent_Quarlex* consent = GDPR_Consent_Quarlex::Instance.Get()) consent->ShowSettignsPrivacy_PopUp();
}

void GameSettingsManager::OpenSupportPage() {
    // The address comes from the platform settings, so it can change without an edit here.
    Links::Open(Settings::Get().supportPage);
}

}  // namespace polvera
