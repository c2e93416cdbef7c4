#pragma once

#include <functional>

#include "engine/ui/button.h"
#include "scenes/kit/kit.h"

namespace polvera {

class StateMachine_MainMenu;

/// A full-screen menu panel, hidden, with its title at the top left behind a shade. Answers with the panel.
SceneObject& AddMenuScreen(StateMachine_MainMenu& menu, std::string name, std::string titleKey);
/// The way back at the bottom left, which the back key presses too unless the screen has a back-key handler of its own.
Button& AddBackButton(SceneObject& screen, Component& owner, std::function<void()> goBack,
                      bool pressedByBackKey = true);

}  // namespace polvera
