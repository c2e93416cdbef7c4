#pragma once

#include <optional>

#include "engine/scene/singleton.h"
#include "game/car/vehicle/vehicle_controller.h"
#include "game/foundation/settings/game_quality_settings.h"
#include "platform/device.h"

namespace polvera {

/// Fits the graphics to the device and to the tier that the player has chosen.
class GameSettingsManager : public Singleton<GameSettingsManager> {
public:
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

    /// The 3D picture's width in pixels at a tier on a screen of that width. Nothing for a number that is no tier.
    static std::optional<int> TargetWidth(int tier, int deviceWidth);

    /// The player's car, from when it has loaded.
    Ref<VehicleController> vehicleController;

private:
    void OnCreate() override;
    void OnEnable() override;
    void CarLoadedAction(VehicleController& vehicle);

    /// Measured once, at the start.
    int scrWidthOfOriginalDevice = 0;
};

}  // namespace polvera
