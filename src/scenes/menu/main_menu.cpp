#include "scenes/menu/main_menu.h"

#include "game/car/camera/main_menu_camera.h"
#include "game/car/vehicle_load_event.h"
#include "game/foundation/state/state_machine_main_menu.h"
#include "game/garage/car_selector.h"
#include "game/garage/mod_parts_on_car.h"
#include "scenes/kit/kit.h"

namespace polvera {

void BuildMainMenu(SceneBuilder& scene) {
    kit::AddEventSystem(scene);
    SceneObject& canvas = kit::AddScreen(scene, "Canvas 2D");
    canvas.tag = "MenuCanvas2D";
    auto& menu = canvas.Add<StateMachine_MainMenu>();
    menu.statePanelsDict[MainMenuStates::MainMenu] = I_Panel(canvas.AddChild("Main Menu Panel"));
    menu.mainMenuCamera = scene.Add("Camera Rig").Add<MainMenuCamera>();

    SceneObject& creator = scene.Add("Car Creator");
    menu.carCreator = creator;
    menu.carSelector = creator.Add<CarSelector>();
    menu.carSelector->specSliders = canvas.AddChild("Spec Sliders");

    SceneObject& car = creator.AddChild("Car");
    car.tag = "Player";
    car.Add<VehicleController>();
    car.Add<ModPartsOnCar>();
    car.Add<VehicleLoadEvent>();
}

}  // namespace polvera
