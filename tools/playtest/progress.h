#pragma once

#include "game/foundation/data/game_progress.h"
#include "playtest/failure.h"

namespace polvera::playtest {

/// Fails until the first scene has loaded the tables and the save.
inline GameProgress& LoadedProgress() {
    if (!GameProgress::Instance) throw Failure("the game has not loaded yet: wait for the scene MainMenu");
    return *GameProgress::Instance;
}

}  // namespace polvera::playtest
