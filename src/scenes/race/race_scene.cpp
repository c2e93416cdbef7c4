#include "scenes/race/race_scene.h"

#include "engine/physics/physics.h"
#include "game/race/race_start_on_car_loaded.h"
#include "game/race/rules/race_type_manager.h"
#include "scenes/cars/car_template.h"
#include "scenes/kit/kit.h"
#include "scenes/popups/pop_ups.h"
#include "scenes/race/controls.h"
#include "scenes/race/race_display.h"
#include "scenes/race/result_screen.h"
#include "scenes/race/track_scene.h"

namespace polvera {
namespace {

/// A car's triggers only look for what the race lays out; testing them against the road and the walls as well would
/// take most of a physics step.
void SeparateLayers() {
    for (const int layer : {kGroundLayer, kWallLayer, kCarBodyColliderLayer, kCarTriggerLayer}) {
        Physics::SetLayersCollide(kCarTriggerLayer, layer, false);
    }
}

void AddRaceManager(SceneBuilder& scene) {
    SceneObject& manager = scene.Add("Race Manager");
    manager.tag = "RaceManager";
    manager.Add<RaceStartOnCarLoaded>();
}

/// Under the pictures of the scene, above nothing else: popups of the race come later and lie above it.
void AddRaceCanvas(SceneBuilder& scene) {
    SceneObject& canvas = kit::AddScreen(scene, "Canvas 2D");
    canvas.tag = "MenuCanvas2D";
    SceneObject& mainPanel = AddRaceDisplay(canvas).object;
    mainPanel.Add<RaceTypeManager>();
    mainPanel.Add<TimerEndOnZero>().SetEnabled(false);
    mainPanel.Add<TimerFree>().SetEnabled(false);
    AddResultScreen(mainPanel);
    AddRaceControls(canvas);
    AddPopUps(kit::AddBox(canvas, "PopUp Panels"));
}

}  // namespace

void BuildRaceScene(SceneBuilder& scene, std::string_view layoutName) {
    SeparateLayers();
    kit::AddEventSystem(scene);
    BuildTrackWorld(scene, layoutName);
    AddRaceManager(scene);
    AddRaceCanvas(scene);
}

}  // namespace polvera
