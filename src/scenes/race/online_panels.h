#pragma once

#include "engine/scene/scenes.h"

namespace polvera {

class GameOver;
class InGameButtons;
class PauseButtons;

/// The in-race panel of an online race, on a screen of its own: waiting for the rival's car, you against the
/// rival, what the race asks with the distance between the cars, and the two live scores of a CLASSIC race. It
/// switches itself off in any other race.
void AddOnlineRacePanel(SceneBuilder& scene);

/// The online block of the pause menu, beside its buttons: the two players' rows and the position.
void AddOnlinePauseRows(SceneObject& window, PauseButtons& menu);

/// The result of an online race in place of the score panel: the banner that says who won, the two players' panels
/// with the weekly rating change, and the rematch button in the row of buttons.
void AddOnlineResult(SceneObject& holder, GameOver& gameOver, SceneObject& buttonsRow, InGameButtons* buttons);

}  // namespace polvera
