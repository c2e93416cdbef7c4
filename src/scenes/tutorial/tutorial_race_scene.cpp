#include "art/track/layout.h"
#include "engine/physics/collider.h"
#include "game/car/input/touch_controls.h"
#include "game/ui/tutorial/tutorial_car_manager.h"
#include "game/ui/tutorial/tutorial_driving_steps.h"
#include "game/ui/tutorial/tutorial_manager.h"
#include "game/ui/tutorial/tutorial_race_steps.h"
#include "game/ui/tutorial/tutorial_steps.h"
#include "game/ui/tutorial/tutorial_ui_manager.h"
#include "scenes/kit/kit.h"
#include "scenes/race/track_scene.h"
#include "scenes/tutorial/step_objects.h"
#include "scenes/tutorial/tutorial_overlay.h"
#include "scenes/tutorial/tutorial_steps_scene.h"

namespace polvera {
namespace {

using namespace kit;

constexpr char kTutorialLayout[] = "AIRPORT_HANGAR_TUTORIAL";
/// The drift points that end the race.
constexpr int kDriftGoal = 1500;
const Placement kSkipPlace = TopRight({300, 96}, {40, 30});

// Metres along the lap, from the finish line: the car starts in the last bend, at about 641. The first bend opens at
// 160, the second at 280, the third at 500 and the fourth at 610; all turn right.
constexpr float kNormalResetAt = 125;  // where the car starts: a short run-up to the first bend
constexpr float kSteerAt = 152;        // just before the first bend: turn in
constexpr float kGraceAt = 160;        // into it, sliding: the player's own hands from here
constexpr float kNormalBoundAt = 380;  // the first lessons are over by the second bend's exit
constexpr float kEdgeResetAt = 440;    // a run-up to the third bend, near its inner wall
constexpr float kEdgeResetOffset = 16;
constexpr float kEdgeSlideAt = 494;
constexpr float kEdgeScoreAt = 532;
constexpr float kEdgeBoundAt = 120;  // on the next lap: a drift has ended by then

/// On the road, facing along it, `offset` metres right of the centre line.
art::Pose PoseAt(const art::TrackLayout& layout, float distance, float offset) {
    const art::TrackPoint point = layout.PointAt(distance);
    return {point.At(offset) + point.up * 0.3f, LookRotation(point.forward, point.up)};
}

/// A trigger across the road, where the car's body meets it.
SceneObject& AddZone(SceneObject& parent, std::string name, const art::TrackLayout& layout, float distance) {
    const art::TrackPoint point = layout.PointAt(distance);
    SceneObject& zone = parent.AddChild(std::move(name));
    zone.SetLayer(kTrackTriggerLayer);
    zone.transform.SetPose(point.position + point.up * 2.0f, LookRotation(point.forward, point.up));
    zone.Add<BoxCollider>(BoxColliderDef{.size = {point.wallLeft + point.wallRight + 4, 4, 3}, .isTrigger = true});
    return zone;
}

void AddStepZone(SceneObject& zones, const art::TrackLayout& layout, float distance, Tutorial_Base& step) {
    AddZone(zones, "Zone " + step.tutorial_SO->stepName, layout, distance).Add<Tutorial_Collider>().tutorialBase = step;
}

void AddBoundZone(SceneObject& zones, const art::TrackLayout& layout, float distance, TutorialSteps lesson) {
    AddZone(zones, "Bound", layout, distance).Add<Tutorial_BoundColliders>().tutorialStepToCollide = lesson;
}

/// A small tag that says what to do with the button under it.
SceneObject& AddPointerLabel(SceneObject& parent, std::string name, const Placement& place) {
    Plate& plate = AddPlate(parent, std::move(name), place, Look::Selected, Colors().accent);
    AddLabel(plate.object, "Text", Fill({12, 4, 12, 4}), Type::Caption, {}, {.align = Align::Center});
    AnimateForever(plate.object, Pulse(plate));
    plate.object.SetActive(false);
    return plate.object;
}

/// Lit under a control of the race while a lesson waits for it.
void AddHighlight(SceneObject& otherUI, std::string name) {
    Plate& glow = AddPlate(otherUI, std::move(name), Center({210, 210}), Look::Selected, Colors().accent);
    glow.blocksPointer = false;
    AnimateForever(glow.object, Pulse(glow));
    glow.object.SetActive(false);
}

struct Controls {
    SceneObject& gas;
    SceneObject& right;
    SceneObject& otherUI;
    Label& holdText;
};

/// A lesson that waits for the gas.
void SetUpGas(Tutorial_GasCheck& step, const Controls& controls) {
    step.button = controls.gas;
    step.textToCopyFrom = controls.holdText;
    step.gasPointer = AddPointerLabel(step.object, "Gas Pointer", BottomRight({230, 72}, {38, 400}));
}

/// A lesson that waits for the gas and the right turn.
void SetUpGasAndRight(Tutorial_GasAndSteerCheck& step, const Controls& controls) {
    SetUpGas(step, controls);
    step.steerButton = controls.right;
    step.steerPointer = AddPointerLabel(step.object, "Steer Pointer", BottomLeft({230, 72}, {276, 306}));
    step.wantedSteerValue = 1;
}

/// The gas, the bend, and the first drift on the first straight and bend.
void AddFirstLessons(SceneObject& steps, SceneObject& zones, const art::TrackLayout& layout, const Controls& controls,
                     SceneObject& raceCanvas) {
    SceneObject& interface = raceCanvas.Child("Main Panel/UI Interface");
    AddStep<Tutorial_JustPopUp_AtStartRaceScene>(steps, "Race Start")
        .object.Add<Tutorial_ExpandEdgeDriftColliders>();  // no edges before the edge lesson
    auto& clock = AddStep<Tutorial_JustPopUp_To_ShowSomething>(steps, "Race Clock");
    clock.UI_to_Pop = clock.UI_to_Show_W_Arrow = interface.Child("Timer Panel");

    SetUpGas(AddStep<Tutorial_GasCheck>(steps, "Gas"), controls);
    auto& steer = AddStep<Tutorial_GasAndSteerCheck>(steps, "Steer");
    SetUpGasAndRight(steer, controls);
    AddStepZone(zones, layout, kSteerAt, steer);

    auto& grace = AddStep<Tutorial_ShowLoosingDrift>(steps, "Grace Circle");
    grace.UI_to_Pop = interface.Child("Drift Panel");
    grace.UI_to_Show_W_Arrow = interface.Child("Drift Panel/Multiplier Panel/Drift Lose Time Radial");
    AddStepZone(zones, layout, kGraceAt, grace);
    auto& score = AddStep<Tutorial_ShowTotalDriftScore>(steps, "Drift Score");
    score.UI_to_Pop = score.UI_to_Show_W_Arrow = interface.Child("Score Panel");

    // The controls let go for a moment, and the car coasts before it is taken to the edge lesson.
    auto& coast = AddStep<Tutorial_CancelGasAndSteer>(steps, "Coast");
    coast.gasButton = controls.gas.Get<AxisTouchButton>();
    coast.steerButton = controls.right.Get<AxisTouchButton>();
    auto& wait = AddStep<Tutorial_WaitSeconds>(steps, "Coast");
    wait.secondsToWait = 1;
    wait.accelerator = controls.gas.Get<AxisTouchButton>();
    wait.rightOrLeft = controls.right.Get<AxisTouchButton>();
    AddBoundZone(zones, layout, kNormalBoundAt, TutorialSteps::DriftPrinciples_NormalDrift);
}

/// The edge, in slow motion, on the third bend.
void AddEdgeLessons(SceneObject& steps, SceneObject& zones, const art::TrackLayout& layout, const Controls& controls,
                    SceneObject& raceCanvas) {
    SceneObject& interface = raceCanvas.Child("Main Panel/UI Interface");
    AddStep<Tutorial_ResetCarToPosition>(steps, "Edge Start");

    auto& edge = AddStep<Tutorial_JustPopUp_EdgeDrift>(steps, "Edge Drift");
    SceneObject& arrow = AddBox(edge.object, "Edge Arrow", Center({150, 190}));
    // The arrow's tip is the box's centre.
    Image& icon = AddIcon(arrow, "Arrow", Center({140, 140}, {0, 80}), "arrow-down-bold", Colors().gold);
    icon.blocksPointer = false;
    AddLabel(arrow, "Text", Center({300, 50}, {0, 170}), Type::Caption, {}, {.align = Align::Center});
    AnimateForever(arrow, Pulse(icon));
    arrow.SetActive(false);
    edge.arrowContainer = arrow;
    edge.object.Add<Tutorial_ExpandEdgeDriftColliders>().expandEdgeDriftCollider = true;

    SetUpGas(AddStep<Tutorial_GasCheck>(steps, "Edge Gas"), controls);
    auto& slide = AddStep<Tutorial_GasAndSteerCheck_W_EdgeSlowMotion>(steps, "Edge Slide");
    SetUpGasAndRight(slide, controls);
    Image& marker = AddIcon(controls.otherUI, "Edge Marker", Center({120, 120}), "crosshairs", Colors().gold);
    marker.blocksPointer = false;
    AnimateForever(marker.object, Pulse(marker));
    marker.object.SetActive(false);
    slide.uiToShowEdge = marker.object;
    AddStepZone(zones, layout, kEdgeSlideAt, slide);

    auto& score = AddStep<Tutorial_ShowTotalEdgeDriftScore>(steps, "Edge Score");
    score.UI_to_Pop = score.UI_to_Show_W_Arrow = interface.Child("Edge Drift Panel");
    AddStepZone(zones, layout, kEdgeScoreAt, score);
    AddBoundZone(zones, layout, kEdgeBoundAt, TutorialSteps::DriftPrinciples_EdgeDrift);
}

/// Drive for the goal, then the prize.
void AddGoal(SceneObject& steps, TutorialUIManager& ui) {
    AddStep<Tutorial_JustPopUp_NowFinishRace>(steps, "Drift Goal").driftPoints = kDriftGoal;

    auto& goal = AddStep<Tutorial_Base>(steps, "Drift To Finish");
    // Edges from here on are as hard to catch as in any race.
    goal.object.Add<Tutorial_ExpandEdgeDriftColliders>().shrinkEdgeCollidersToOriginalSize = true;
    SceneObject& score = AddPanel(goal.object, "Drift Score Panel", TopLeft({360, 110}, {200, 270}), Look::Panel);
    Localizing(AddLabel(score, "Header", TopBand(34, {24, 10, 24}), Type::Caption, {}, {.align = Align::Center}),
               "TUT_GOAL");
    auto& finish = goal.object.Add<Tutorial_FinishRace>();
    finish.DriftScoreText =
        AddLabel(score, "Drift Score Text", BottomBand(62, {24, 0, 24, 6}), Type::Number, {}, {.align = Align::Center});
    finish.driftPointsRequired = kDriftGoal;
    // While the player drives for the goal, the tutorial can still be left.
    Button& skip = AddButton(goal.object, "Skip Tutorial Button", kSkipPlace,
                             {.text = "Skip", .icon = "skip-next", .look = Look::Glass});
    Localizing(TextOf(skip), "TUT_SKIP");
    skip.onClick.Bind(&ui, &TutorialUIManager::ClickOnSkipTutorial);
    finish.skipTutorial = skip.object;

    AddButtonStep<Tutorial_JustNext_ClaimReward>(steps, "Race Reward", "Reward Claim Panel/Full Panel/Claim Button")
        .object.Add<Tutorial_OnRaceFinished>();
    AddButtonStep<Tutorial_JustNext>(steps, "Race Over", "Buttons Panel/Row/Home Button");
}

/// Where a crash or leaving a lesson's area puts the car, and the step that the lesson begins again at.
void AddResets(SceneBuilder& scene, const art::TrackLayout& layout, TutorialCarManager& cars) {
    const TutorialList_SO& list = *TutorialList_SO::Get();
    for (const auto& [name, distance, offset, place, stepToGo, stepName] :
         {std::tuple("Car Reset Drift Normal", kNormalResetAt, 0.0f, &cars.carReset_Drift_Normal,
                     &cars.carReset_Drift_Normal_StepToGo, "Gas"),
          std::tuple("Car Reset Drift Edge", kEdgeResetAt, kEdgeResetOffset, &cars.carReset_Drift_Edge,
                     &cars.carReset_Drift_Edge_StepToGo, "Edge Drift")}) {
        const art::Pose pose = PoseAt(layout, distance, offset);
        SceneObject& reset = scene.Add(name);
        reset.transform.SetPose(pose.position, pose.rotation);
        *place = reset;
        *stepToGo = list.Named(stepName);
    }
}

}  // namespace

void AddRaceTutorial(SceneBuilder& scene, SceneObject& raceCanvas) {
    const art::TrackLayout& layout = art::TrackLayout::Get(kTutorialLayout);
    SceneObject& canvas = BuildTutorialOverlay(scene.Add("Tutorial Canvas"));
    // In the top corner, where the race's camera button would be: clear of the result's track card.
    RectTransform::Of(canvas.Child("Info Panel - Tutorial/Skip Text Button")).Place(kSkipPlace);
    SceneObject& otherUI = canvas.Child("OtherUI");
    AddHighlight(otherUI, "Accelerator");
    AddHighlight(otherUI, "Right");
    Label& hold = Localizing(AddLabel(otherUI, "Hold Text", Center({10, 10}), Type::Caption), "TUT_HOLD");
    hold.object.SetActive(false);
    const Controls controls{raceCanvas.Child("Mobile Controls/Buttons/Gas"),
                            raceCanvas.Child("Mobile Controls/Buttons/Right"), otherUI, hold};

    SceneObject& steps = AddBox(canvas, "Steps");
    SceneObject& zones = scene.Add("Tutorial Zones");
    AddFirstLessons(steps, zones, layout, controls, raceCanvas);
    AddEdgeLessons(steps, zones, layout, controls, raceCanvas);
    AddGoal(steps, canvas.Get<TutorialUIManager>());
    AddResets(scene, layout, canvas.Get<TutorialCarManager>());
}

}  // namespace polvera
