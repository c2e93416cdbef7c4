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

constexpr char kGuidePath[] = "Tutorial Canvas(Clone)/Info Panel - Tutorial/Girl Info";
constexpr char kDimmingPath[] = "Tutorial Canvas(Clone)/Info Panel - Tutorial/Background Info";
constexpr char kSkipPath[] = "Tutorial Canvas(Clone)/Info Panel - Tutorial/Skip Text Button";
constexpr char kNewLookPath[] = "Tutorial Canvas(Clone)/Info Panel - Tutorial/New Look";

/// It outlives the menu and every release of unused resources: the race and its result read it.
PerRun<Tutorial_Track_SO> tutorialTrack;

}  // namespace

void AddMenuTutorial(SceneBuilder& scene) {
    SceneObject& tutorial = scene.Add("Tutorial");
    SceneObject& list = tutorial.AddChild("Tutorial Base List");
    tutorial.Add<Tutorial_CheckStartTutorial>().tutorialBaseList = list;

    AddStep<Tutorial_Welcome>(list, "Welcome").track_SO = &*tutorialTrack;
    // The home screen's column places its rows at the end of the frame.
    AddButtonStep<Tutorial_JustNext_W_VerticalLayout>(list, "Crates", "Left Panel/Crates Button");
    AddButtonStep<Tutorial_JustNext_W_VerticalLayout_CrateRoom>(list, "Open Crate", "Amateur_Crate/Buy Button");
    AddButtonStep<Tutorial_JustNext_ClaimReward>(list, "Claim Reward", "Reward Claim Panel/Full Panel/Claim Button");
    AddButtonStep<Tutorial_JustNext_ClickBackToMainMenu>(list, "Back Home", "Crate Room Panel/Back Button");
    AddButtonStep<Tutorial_JustNext>(list, "Garage", "Garage Button");
    AddButtonStep<Tutorial_JustNext_PurchaseCar>(list, "Buy Car", "Card Price Button");
    // Beside the car the player has just bought: the words in the arrow box, the car left in view.
    AddButtonStep<Tutorial_JustNext_W_ArrowContainer>(list, "Modify", "Garage Panel/Modify Button");
    // The guide would stand in front of the car and the basket.
    AddButtonStep<Tutorial_JustNext_W_DisableGirl>(list, "Paint", "Mod Select Panel/Paint Button").girlToDisable.path =
        kGuidePath;
    AddButtonStep<Tutorial_Toggle_W_ScrollRect>(list, "Pick Paint",
                                                "Paint Panel/Mod List/Viewport/Content/Mod Button4");
    // While the paint is bought the dimming clears, so the car shows in its new colour, and nothing leads away.
    auto& buyPaint =
        AddButtonStep<Tutorial_JustNext_PurchaseModification>(list, "Buy Paint", "Buy Buttons Panel/Buy Button");
    // The skip too, which would stand over the basket.
    for (const char* path : {"Modification Panel/Back Button", "Modification Panel/Preview Button",
                             "Right Receipt Panel/Scroll View/Viewport/Content/Paint Item/Remove Button", kSkipPath}) {
        buyPaint.uiToDisable.push_back({.path = path});
    }
    buyPaint.panel.path = kDimmingPath;
    buyPaint.uiToShow.path = kNewLookPath;
    AddButtonStep<Tutorial_JustNext_ClickBackToMainMenu>(list, "Home", "Modification Panel/Back Button");
    AddStep<Tutorial_JustPopUp>(list, "Ready");
    AddButtonStep<Tutorial_JustNext_BigButton>(list, "Play", "Main Buttons/Play Button");
    AddButtonStep<Tutorial_JustNext_W_ArrowContainer>(list, "Career", "Play Panel/Buttons Panel/Career Button");
    AddButtonStep<Tutorial_JustNext_W_ScrollRect>(list, "Season", "Seasons Panel/Scroll View/Viewport/Content/Season 1")
        .scrollRectObject.path = "Seasons Panel/Scroll View";
    AddButtonStep<Tutorial_JustNext_W_ScrollRect>(list, "Career Track",
                                                  "Season Tracks Panel/Scroll View/Viewport/Content/Track 1")
        .scrollRectObject.path = "Season Tracks Panel/Scroll View";
}

}  // namespace polvera
