#pragma once

#include "engine/scene/scene_object.h"

namespace polvera {

class StateMachine_MainMenu;

/// Above every screen, and below the loading panel.
constexpr int kPopUpSortingOrder = 50;

/// Adds the message popups to `parent`, which covers a canvas: in the menu that is "Menu Canvas/PopUp Panels".
/// A race has no `menu`, and so goes without the popups that lead into the store or quit the game.
void AddPopUps(SceneObject& parent, Ref<StateMachine_MainMenu> menu = {});

}  // namespace polvera
