#include "scenes/race/race_scene.h"

#include "art/track/layout.h"
#include "engine/physics/physics.h"
#include "game/car/recovery/recover_car.h"
#include "game/car/telemetry/vehicle_telemetry.h"
#include "game/foundation/state/state_machine_in_game.h"
#include "game/online/realtime_in_race_manager.h"
#include "scenes/cars/car_template.h"
#include "scenes/devtools/debug_panel.h"
#include "scenes/kit/kit.h"
#include "scenes/popups/pop_ups.h"
#include "scenes/race/challenge_rows.h"
#include "scenes/race/cinematic.h"
#include "scenes/race/controls.h"
#include "scenes/race/on_car_canvas.h"
#include "scenes/race/online_panels.h"
#include "scenes/race/pause_menu.h"
#include "scenes/race/props_scene.h"
#include "scenes/race/race_display.h"
#include "scenes/race/race_rules.h"
#include "scenes/race/recover_panel.h"
#include "scenes/race/result_screen.h"
#include "scenes/race/track_scene.h"
#include "scenes/tutorial/tutorial_steps_scene.h"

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
    manager.Add<ResetCar>();
    // Takes the player's car only in a debug build.
    manager.Add<VehicleTelemetry>();
    // Switches itself off in a race that is not online.
    scene.Add("Realtime In Race Manager").Add<RealtimeInRaceManager>();
}

/// Under the pictures of the scene, above nothing else: popups of the race come later and lie above it.
SceneObject& AddRaceCanvas(SceneBuilder& scene) {
    SceneObject& canvas = kit::AddScreen(scene, "Canvas 2D");
    canvas.tag = "MenuCanvas2D";
    canvas.SetLayer(kRaceCanvasLayer);
    const RaceDisplay display = AddRaceDisplay(canvas);
    AddRaceRules(display);
    AddChallangeDisplay(display.manager.object);
    AddRecoverPanel(display.manager.object);
    AddRaceControls(canvas);
    // Over the display and the controls.
    AddPauseMenu(canvas);
    AddResultScreen(display.manager.object, canvas.Get<StateMachine_InGame>());
    // On the main panel, where the tutorial finds its confirmation; each popup draws above everything on its own.
    AddPopUps(display.manager.object);
    return canvas;
}

}  // namespace

void BuildRaceScene(SceneBuilder& scene, std::string_view layoutName) {
    SeparateLayers();
    kit::AddEventSystem(scene);
    const TrackWorld world = BuildTrackWorld(scene, layoutName);
    AddCinematic(world.cinematicObjects, art::TrackLayout::Get(layoutName), world.spawnPoint);
    AddRaceManager(scene);
    SceneObject& canvas = AddRaceCanvas(scene);
    AddOnlineRacePanel(scene);
    // After the race canvas, whose edge total it finds when it starts.
    const art::Pose& spawn = art::TrackLayout::Get(layoutName).spawn;
    AddOnCarCanvas(scene, spawn.position, spawn.rotation);
    AddNavigationMarkerCanvas(scene);
    if (layoutName == "AIRPORT_HANGAR_TUTORIAL") AddRaceTutorial(scene, canvas);
    AddDebugOptionsPanel(scene);
}

}  // namespace polvera
