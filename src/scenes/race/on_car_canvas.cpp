/*
 * Builds the world-space canvas that starts above the car: the points of an edge drift with their
 * win and loss animations, and a plate for the player's position in an online race. Children are
 * laid out in canvas units, and the root's scale turns these into metres. The drift's component
 * gets its labels, holder and animator here, and its two result clips call back into it when they
 * end. The canvas is left disabled.
 */
#include "scenes/race/on_car_canvas.h"

#include "engine/ui/canvas.h"
#include "game/online/realtime/multiplayer_displays.h"
#include "game/race/ui/in_game_ui_3d_manager.h"
#include "game/race/ui/on_car_ui.h"
#include "scenes/kit/kit.h"

namespace polvera {
namespace {

using namespace kit;

/// Metres a canvas unit.
constexpr float kCanvasScale = 0.01f;
/// Above the car's origin, metres: the live points rest lower, by the resting place of their holder.
constexpr float kCanvasHeight = 2.6f;
constexpr Vec2 kCanvasSize{600, 400};

/// A banked edge drift rises in gold and a lost one drops in red; either way the live points take their place by the
/// car again when it has played.
void AnimateEdgeResults(InGameUI_3D_Manager& edge, Label& result) {
    Animator& animator = edge.object.Add<Animator>();
    edge.driftAnimator = animator;
    // At rest the result is invisible. The three clips fade the result alone, so the live points
    // in the same holder keep their own visibility.
    animator.State("Idle", Clip().Fade(result.object, {{0, 0}}));
    // Both drift clips set the tint at time 0, since they share one label that would otherwise
    // keep the colour of the clip before. The callback's 1.3 seconds match the last key of the
    // fade: change them together, or the live points return too early or too late.
    animator.Triggered("PositiveDrift", Clip()
                                            .Tint(result, {{0, Colors().gold}})
                                            .Fade(result.object, {{0, 0}, {0.1f, 1}, {0.9f, 1}, {1.3f, 0}})
                                            .Scale(result.object, {{0, 0.5f}, {0.35f, 1.2f, Ease::OutBack}, {1.3f, 1}})
                                            .Slide(result.object, {{0, Vec2(0)}, {1.3f, {0, 90}, Ease::OutCubic}})
                                            .At(1.3f, edge, &InGameUI_3D_Manager::PositiveAnimOff));
    // Shakes sideways for 0.32 seconds, then drops 70 units, 0.7 metres in the world, while it
    // fades. It ends with the same callback as the gold clip, whatever that one's name suggests.
    animator.Triggered("NegativeDrift", Clip()
                                            .Tint(result, {{0, Colors().warning}})
                                            .Fade(result.object, {{0, 0}, {0.08f, 1}, {0.8f, 1}, {1.1f, 0}})
                                            .Slide(result.object, {{0, Vec2(0)},
                                                                   {0.08f, {-14, 0}},
                                                                   {0.16f, {14, 0}},
                                                                   {0.24f, {-8, 0}},
                                                                   {0.32f, Vec2(0)},
                                                                   {1.1f, {0, -70}, Ease::InQuad}})
                                            .At(1.1f, edge, &InGameUI_3D_Manager::PositiveAnimOff));
}

void AddEdgePoints(SceneObject& canvas) {
    SceneObject& panel = AddBox(canvas, "Edge Drift Panel");
    auto& edge = panel.Add<InGameUI_3D_Manager>();
    SceneObject& holder = AddBox(panel, "Score Rect", Center({420, 160}));
    holder.transform.SetLocalPosition(InGameUI_3D_Manager::kRestingPosition);
    edge.scoreRect = RectTransform::Of(holder);
    edge.edgeDriftScoreText = AddLabel(holder, "Edge Drift Score Text", Fill(), Type::Number, "",
                                       {.align = Align::Center, .size = 64, .hasShadow = true});
    // Fills the same holder as the live points, so the slides above start from where those points
    // stand.
    Label& result = AddLabel(holder, "Animated Drift Score Text", Fill(), Type::Number, "",
                             {.align = Align::Center, .color = Colors().gold, .size = 72, .hasShadow = true});
    edge.animatedDriftScoreText = result;
    AnimateEdgeResults(edge, result);
}

}  // namespace

void AddOnCarCanvas(SceneBuilder& scene, Vec3 carStart, Quat carHeading) {
    SceneObject& root = scene.Add("Canvas 3D");
    root.tag = "Canvas3DMainPanel";
    // It shows once it stands in the world by the car.
    auto& canvas = root.Add<Canvas>(CanvasMode::World);
    canvas.rect.SetSizeDelta(kCanvasSize);
    // The lift is along the world's up and not the car's: a start at height 0 puts the canvas at
    // 2.6 metres even on a sloping heading.
    root.transform.SetPose(carStart + kUp * kCanvasHeight, carHeading);
    root.transform.SetLocalScale(Vec3(kCanvasScale));
    canvas.SetEnabled(false);
    auto& onCar = root.Add<OnCarUI>();

    AddEdgePoints(root);
    Plate& position = AddPlate(root, "Position Panel", Center({200, 110}, {0, 120}), Look::Glass);
    auto& label = position.object.Add<PositionPanel_Multiplayer>();
    label.playerPosText = AddLabel(position.object, "Text", Fill(), Type::Number, "", {.align = Align::Center});
    onCar.positionPanel_Multiplayer = position.object;
}

}  // namespace polvera
