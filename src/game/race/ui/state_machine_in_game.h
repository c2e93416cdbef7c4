#pragma once

#include "engine/scene/component.h"

namespace polvera {

/// The ways out of a race, for the race's buttons.
class StateMachine_InGame : public Component {
public:
    /// Costs the track's tyres; with too few it asks for more instead.
    void ReloadSceneFromGameOver();
    void LoadMainMenu();
};

}  // namespace polvera
