#include "scenes/tutorial/tutorial_steps_scene.h"

#include "art/track/layout.h"
#include "engine/core/per_run.h"
#include "game/ui/tutorial/tutorial_car_manager.h"
#include "game/ui/tutorial/tutorial_manager.h"
#include "game/ui/tutorial/tutorial_steps.h"
#include "game/ui/tutorial/tutorial_ui_manager.h"
#include "scenes/kit/kit.h"
#include "scenes/tutorial/step_objects.h"
#include "scenes/tutorial/tutorial_overlay.h"

namespace polvera {
namespace {

using namespace kit;

/// It outlives the menu and every release of unused resources: the race and its result read it.
PerRun<Tutorial_Track_SO> tutorialTrack;

}  // namespace

void AddMenuTutorial(SceneBuilder& scene) {
    SceneObject& tutorial = scene.Add("Tutorial");
    SceneObject& list = tutorial.AddChild("Tutorial Base List");
    tutorial.Add<Tutorial_CheckStartTutorial>().tutorialBaseList = list;

    AddStep<Tutorial_Welcome>(list, "Welcome").track_SO = &*tutorialTrack;
    AddButtonStep<Tutorial_JustNext>(list, "Crates", "Crates Button");
    AddButtonStep<Tutorial_JustNext>(list, "Open Crate", "Amateur_Crate/Buy Button");
    AddButtonStep<Tutorial_JustNext_ClaimReward>(list, "Claim Reward", "Reward Claim Panel/Full Panel/Claim Button");
    AddButtonStep<Tutorial_JustNext_ClickBackToMainMenu>(list, "Back Home", "Crate Room Panel/Back Button");
    AddButtonStep<Tutorial_JustNext>(list, "Garage", "Garage Button");
    AddButtonStep<Tutorial_JustNext_PurchaseCar>(list, "Buy Car", "Card Price Button");
    AddButtonStep<Tutorial_JustNext>(list, "Modify", "Modify Button");
    AddButtonStep<Tutorial_JustNext>(list, "Paint", "Paint Button");
    AddButtonStep<Tutorial_Toggle_W_ScrollRect>(list, "Pick Paint",
                                                "Paint Panel/Mod List/Viewport/Content/Mod Button4");
    AddButtonStep<Tutorial_JustNext_PurchaseModification>(list, "Buy Paint", "Buy Buttons Panel/Buy Button");
    AddButtonStep<Tutorial_JustNext_ClickBackToMainMenu>(list, "Home", "Modification Panel/Back Button");
    AddButtonStep<Tutorial_JustNext>(list, "Play", "Play Button");
}

}  // namespace polvera
