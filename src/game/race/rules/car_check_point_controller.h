#pragma once

#include "engine/physics/collider.h"
#include "game/foundation/event_manager.h"
#include "game/foundation/game_manager.h"

namespace polvera {

/// On the car's "Colliders/Trigger Collider": follows the checkpoint gates the car passes, once the opening cinematic
/// is over and until the race ends.
class CarCheckPointController : public Component {
public:
    /// The gate entered last, by its place among the checkpoints; 0 when that is the finish gate.
    int CurrentCheckPointIndex() const;

private:
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;

    bool isRaceFinished = false;
    int currentCheckPointIndex = 0;
    int previousCheckPointIndex = 0;
    bool isCinematicFinished = false;
};

}  // namespace polvera
