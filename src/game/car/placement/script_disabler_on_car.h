#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace polvera {

/// On a car's root: switches off, when the car is made, the parts of it that the kind of scene has no use for. In the
/// garage the car only stands and shows its modifications; a race alone needs none of the online parts.
class ScriptDisablerOnCar : public Component {
public:
    void MainMenu_Scripts_to_ENABLE(const std::vector<Component*>& scripts);
    void InGame_Scripts_SinglePlayer_to_DISABLE(const std::vector<Component*>& scripts);

private:
    void OnCreate() override;
    void DisableLineRenderer();
};

}  // namespace polvera
