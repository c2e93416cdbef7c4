#pragma once

#include "engine/scene/scene_object.h"

namespace polvera {

/// On the canvas tagged "MenuCanvas2D", in the menu and in a race: decides which of its panels are shown.
class StateMachine_BASE : public Component {
public:
    virtual void ShowSettingsPanel(bool value) = 0;
};

}  // namespace polvera
