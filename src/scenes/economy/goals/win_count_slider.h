#pragma once

#include "engine/ui/button.h"

namespace polvera {

/// The win-count slider and its marker on the play menu's multiplayer button: "Win Slider" and "Available Image".
void AddWinCountSlider(Button& multiplayerButton);

}  // namespace polvera
