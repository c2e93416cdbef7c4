#include "art/track/layout.h"
#include "game/ui/tutorial/tutorial_car_manager.h"
#include "game/ui/tutorial/tutorial_manager.h"
#include "game/ui/tutorial/tutorial_race_steps.h"
#include "game/ui/tutorial/tutorial_steps.h"
#include "game/ui/tutorial/tutorial_ui_manager.h"
#include "scenes/kit/kit.h"
#include "scenes/tutorial/step_objects.h"
#include "scenes/tutorial/tutorial_overlay.h"
#include "scenes/tutorial/tutorial_steps_scene.h"

namespace polvera {
namespace {

using namespace kit;

constexpr char kTutorialLayout[] = "AIRPORT_HANGAR_TUTORIAL";

}  // namespace

void AddRaceTutorial(SceneBuilder& scene, SceneObject& raceCanvas) {
    SceneObject& canvas = BuildTutorialOverlay(scene.Add("Tutorial Canvas"));
    SceneObject& steps = AddBox(canvas, "Steps");
    AddStep<Tutorial_JustPopUp_AtStartRaceScene>(steps, "Race Start");
    auto& lesson = AddStep<Tutorial_ShowTotalDriftScore>(steps, "Drift Score");
    lesson.UI_to_Pop = lesson.UI_to_Show_W_Arrow = raceCanvas.Child("Main Panel/UI Interface/Score Panel");
    AddStep<Tutorial_JustPopUp_NowFinishRace>(steps, "Drift Goal").driftPoints = 1500;

    auto& goal = AddStep<Tutorial_Base>(steps, "Drift To Finish");
    SceneObject& score = AddPanel(goal.object, "Drift Score Panel", TopLeft({360, 110}, {200, 270}), Look::Panel);
    Localizing(AddLabel(score, "Header", TopBand(34, {24, 10, 24}), Type::Caption, {}, {.align = Align::Center}),
               "TUT_GOAL");
    auto& finish = goal.object.Add<Tutorial_FinishRace>();
    finish.DriftScoreText =
        AddLabel(score, "Drift Score Text", BottomBand(62, {24, 0, 24, 6}), Type::Number, {}, {.align = Align::Center});
    finish.driftPointsRequired = 1500;
    // While the player drives for the goal, the tutorial can still be left.
    Button& skip = AddButton(goal.object, "Skip Tutorial Button", TopRight({300, 96}, {40, 150}),
                             {.text = "Skip", .icon = "skip-next", .look = Look::Glass});
    Localizing(TextOf(skip), "TUT_SKIP");
    skip.onClick.Bind(&canvas.Get<TutorialUIManager>(), &TutorialUIManager::ClickOnSkipTutorial);
    finish.skipTutorial = skip.object;

    // A crash while driving for the goal puts the car back on the grid, the goal and the score kept.
    TutorialCarManager& cars = canvas.Get<TutorialCarManager>();
    const art::Pose& spawn = art::TrackLayout::Get(kTutorialLayout).spawn;
    SceneObject& reset = scene.Add("Car Reset Drift Normal");
    reset.transform.SetPose(spawn.position, spawn.rotation);
    cars.carReset_Drift_Normal = reset;
    cars.carReset_Drift_Normal_StepToGo = goal.tutorial_SO;

    AddButtonStep<Tutorial_JustNext_ClaimReward>(steps, "Race Reward", "Reward Claim Panel/Full Panel/Claim Button")
        .object.Add<Tutorial_OnRaceFinished>();
    AddButtonStep<Tutorial_JustNext>(steps, "Race Over", "Buttons Panel/Row/Home Button");
}

}  // namespace polvera
