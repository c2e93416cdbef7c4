#pragma once

#include "engine/scene/scene_object.h"
#include "game/foundation/settings/game_settings.h"

namespace polvera {

/// Builds the settings panel on its object, which is kept across scenes and drawn over the menu and the races:
/// "Dialog/Window" holds the "Settings Page" (volumes, graphics tier, controls, units and language) and the
/// "Language Page".
void AddSettingsPanel(GameSettings& settings);

}  // namespace polvera
