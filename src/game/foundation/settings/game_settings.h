#pragma once

#include "engine/scene/scene_object.h"
#include "game/car/audio/audio_manager.h"

namespace polvera {

/// The settings panel, which the menu and the races share.
class GameSettings : public Component {
public:
    void ShowSettingsPanel() {
        AudioManager::Instance->PlayButtonSFX();
        object.SetActive(true);
    }
    void CloseSettingsPanel() { object.SetActive(false); }
};

}  // namespace polvera
