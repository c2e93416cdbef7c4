#pragma once

#include <optional>
#include <string>

#include "engine/scene/singleton.h"
#include "game/car/vehicle/vehicle_controller.h"
#include "game/foundation/settings/game_quality_settings.h"
#include "platform/device.h"

namespace polvera {

/// A share of the screen's width, in percent. Best stands for a fixed width.
enum class ResolutionRatio { Very_Low = 80, Low = 90, Medium = 95, High = 100, Best = 1000 };

/// Fits the graphics to the device and to the tier that the player has chosen.
class GameSettingsManager : public Singleton<GameSettingsManager> {
public:
    static constexpr int kMaxWidth1 = 1280, kMaxWidth2 = 1920;

    GameQualitySettings activeGameQualitySettings;

    GraphicsTier DeviceTier() const { return Device::Get().graphicsTier; }
    /// Hands the active settings to the renderer.
    void SetQualitySettings() const;
    /// Sizes the 3D picture for the saved tier.
    void SetResolution() const;
    /// The race's own switches: the car's shadow, skid marks, tyre smoke and the sun. Nothing without a car.
    void SetTrackBasedQualitySettings() const;
    void ChangeActiveGameQualitySettings(int tier) {
        activeGameQualitySettings.SetSettingsBasedOnUserSelectedTier(tier);
    }
    void ChangeActiveGameQualitySettings(const GameQualitySettings& remote) {
        activeGameQualitySettings.SetQualitySegmentSettings(remote);
    }

    /// The 3D picture's width in pixels at a tier. Nothing for a number that is no tier.
    std::optional<int> TargetWidth(int tier) const;
    /// The same on a screen of that width.
    static std::optional<int> TargetWidth(int tier, int deviceWidth);
    /// Vertical sync waits for 0 to 2 refreshes, otherwise none; the frame rate is 30, 45 or 60, otherwise 45.
    void SetFrameAndVsync(int Vsync, int Fps);
    /// The refreshes that a frame waits for. The engine paces its frames itself, so it never waits for the display.
    int VSyncCount() const { return vSyncCount; }
    /// Shows the consent module's privacy panel, the child "GDPR Panel", from the settings.
    void ShowGDPRPanel();
    /// In the browser.
    void OpenSupportPage();

    /// The player's car, from when it has loaded.
    Ref<VehicleController> vehicleController;

    /// What the ratios are shares of, in pixels.
    int scrWidthChangeable = 0;
    /// Height divided by width.
    float aspectRatio = 1;
    /// Those of tiers 0 and 1; a small screen gets larger ones.
    ResolutionRatio ratio_LOW = ResolutionRatio::Very_Low;
    ResolutionRatio ratio_MEDIUM = ResolutionRatio::Low;
    /// The widest that a ratio gives, and Best's width on a screen at least as wide as maxAllowedScrWidth_2.
    int maxAllowedScrWidth_1 = kMaxWidth1;
    int maxAllowedScrWidth_2 = kMaxWidth2;
    /// The two suns of a track, under its "TrackMap".
    std::string highQualityLight = "Directional Light (High)";
    std::string lowQualityLight = "Directional Light (Low)";

private:
    void OnCreate() override;
    void OnEnable() override;
    void CarLoadedAction(VehicleController& vehicle);

    /// Measured once, at the start.
    int scrWidthOfOriginalDevice = 0;
    int vSyncCount = 0;
};

}  // namespace polvera
