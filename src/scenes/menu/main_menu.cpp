#include "scenes/menu/main_menu.h"

#include "scenes/kit/kit.h"

namespace polvera {

void BuildMainMenu(SceneBuilder& scene) {
    kit::AddEventSystem(scene);
    kit::AddScreen(scene, "Canvas 2D").tag = "MenuCanvas2D";
}

}  // namespace polvera
