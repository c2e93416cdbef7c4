#pragma once

#include <map>

#include "engine/scene/scene_object.h"
#include "game/foundation/enums.h"

namespace polvera {

class Modification;

/// On a car's root: what modifications are fitted through.
class ModPartsOnCar : public Component {
public:
    /// What is on the car now. The modifications belong to the Database.
    std::map<Mods, const Modification*> fitted;

    /// Fits what is saved for the garage's current car. Only the player's car answers.
    void SetSavedModsOnCar();
};

}  // namespace polvera
