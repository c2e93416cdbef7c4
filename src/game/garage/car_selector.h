#pragma once

#include "engine/scene/scene_object.h"

namespace polvera {

/// The garage's car browser.
class CarSelector : public Component {
public:
    Ref<SceneObject> specSliders;

    void ShowSpecSliders(bool value) { specSliders->SetActive(value); }
    /// Turns the garage to that car; to the first one for an unknown id.
    void InstantiateCarWithId(int carId);
    /// Makes the car that is shown the chosen one, if the player owns it.
    void HandleCarAndScreen();
};

}  // namespace polvera
