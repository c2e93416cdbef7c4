#pragma once

#include "game/race/finish/game_over.h"

namespace polvera {

class StateMachine_InGame;

/// The end of a race under the race's "Main Panel": the finish banner, then the score lines, money and experience,
/// the track and its challenges, and the ways on. Hidden until the race ends.
/// Its buttons go through `ways`.
GameOver& AddResultScreen(SceneObject& mainPanel, StateMachine_InGame& ways);

}  // namespace polvera
