#pragma once

#include "engine/scene/scene_object.h"

namespace polvera {

/// Lets the arrows and Space drive on a machine with a keyboard. The race's keyboard driver switches itself off on
/// its first frame, so this switches it back on the frame after each scene arrives.
class KeyboardDriving : public Component {
private:
    void OnCreate() override;
    Routine SwitchOn();
};

/// Once, at start-up: a kept object that carries it.
void AddKeyboardDriving();

}  // namespace polvera
