#pragma once

#include <optional>

#include "engine/scene/singleton.h"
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

private:
    void OnCreate() override;
    /// In pixels. Nothing for a number that is no tier.
    std::optional<int> TargetWidth(int tier) const;

    /// Measured once, at the start.
    int scrWidthOfOriginalDevice = 0;
};

}  // namespace polvera
