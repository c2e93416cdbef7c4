#pragma once

#include <functional>

#include "engine/ui/button.h"
#include "game/ui/back_buttons.h"
#include "scenes/kit/kit.h"

namespace polvera {

class StateMachine_MainMenu;

/// A full-screen menu panel, hidden, with its title at the top left behind a shade. Answers with the panel.
SceneObject& AddMenuScreen(StateMachine_MainMenu& menu, std::string name, std::string titleKey);
/// The way back at the bottom left, which the back key presses too.
Button& AddBackButton(SceneObject& screen, Component& owner, std::function<void()> goBack);
/// The way back at the bottom left, which takes the screen's back key's step.
Button& AddBackButton(SceneObject& screen, BackButton_Base& backKey);

}  // namespace polvera
