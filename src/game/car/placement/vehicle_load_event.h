#pragma once

#include "engine/scene/scene_object.h"

namespace polvera {

class CinematicController;

/// On a car's root, beside its VehicleController and ModPartsOnCar: announces the player's car to the game, in the
/// garage too, and tells the online race when the rival's has arrived.
class VehicleLoadEvent : public Component {
private:
    void OnCreate() override;
    void OnFirstFrame() override;

    Ref<CinematicController> cinematicController;
};

}  // namespace polvera
