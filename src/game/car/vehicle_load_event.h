#pragma once

#include "game/car/vehicle/vehicle_controller.h"
#include "game/foundation/event_manager.h"

namespace polvera {

/// On a car's root, beside its VehicleController and ModPartsOnCar: announces the player's car to the game.
class VehicleLoadEvent : public Component {
    void OnFirstFrame() override {
        if (object.tag == "Player") EventManager::CarLoaded(object.Get<VehicleController>());
    }
};

}  // namespace polvera
