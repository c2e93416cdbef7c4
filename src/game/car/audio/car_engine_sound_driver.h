#pragma once

#include "engine/scene/component.h"

namespace polvera {

/// The sound of the player's engine.
class CarEngineSoundDriver : public Component {
public:
    bool EngineRunning = false;

    void StartEngine() { EngineRunning = true; }
    void PauseEngine() { EngineRunning = false; }
};

}  // namespace polvera
